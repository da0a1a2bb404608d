"use strict";

// The message display script: the shown message's body HTML, read and
// written for the background.
function answerDisplayCommand(document, message) {
  const body = document.body;
  if (message && message.command === "getBody") return Promise.resolve(body ? body.innerHTML : "");
  if (message && message.command === "setBody" && body && typeof message.html === "string") {
    body.innerHTML = message.html;
    return Promise.resolve(true);
  }
  return undefined;
}

if (typeof module !== "undefined") module.exports = { answerDisplayCommand };
else browser.runtime.onMessage.addListener((message) => answerDisplayCommand(document, message));
