"use strict";

// The popup of the message display action: the three commands, and
// Cancel while a translation runs.
function startPopup(document, runtime) {
  const status = document.getElementById("status");
  const cancel = document.getElementById("cancel");

  async function send(message) {
    status.textContent = "";
    const reply = await runtime.sendMessage(message);
    if (reply && reply.error) status.textContent = reply.error;
    return reply;
  }

  async function translate(pair) {
    cancel.hidden = false;
    try {
      await send({ command: "translate", pair });
    } finally {
      cancel.hidden = true;
    }
  }

  document.getElementById("translate1").addEventListener("click", () => translate(1));
  document.getElementById("translate2").addEventListener("click", () => translate(2));
  document.getElementById("options").addEventListener("click", () => send({ command: "options" }));
  cancel.addEventListener("click", () => send({ command: "cancel" }));
  return runtime.sendMessage({ command: "state" }).then((state) => {
    cancel.hidden = !(state && state.running);
  });
}

if (typeof module !== "undefined") module.exports = { startPopup };
else startPopup(document, browser.runtime);
