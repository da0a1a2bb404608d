"use strict";

// The mail extension's background: the popup's three commands for the
// message shown in the active tab. The message display script (display.js)
// reads the shown body's HTML; the host translates it, in the default
// direction (pair 1) or the reverse (pair 2); the script writes the
// translation back. One translation at a time: while one runs, the popup's
// Cancel stops it, and the host's progress window has an abort button too.
function startMailAddin(browser, host) {
  let running = false;

  async function activeMessageTab() {
    const [tab] = await browser.tabs.query({ active: true, currentWindow: true });
    if (!tab) throw new Error("No message is shown.");
    return tab.id;
  }

  async function translate(pair) {
    if (running) throw new Error("A translation is running.");
    running = true;
    try {
      const tabId = await activeMessageTab();
      const html = await browser.tabs.sendMessage(tabId, { command: "getBody" });
      const result = await host.request("TranslateHTML", { html: html || "", pair });
      await browser.tabs.sendMessage(tabId, { command: "setBody", html: result.html });
    } finally {
      running = false;
    }
  }

  async function handle(message) {
    switch (message && message.command) {
      case "translate":
        await translate(message.pair === 2 ? 2 : 1);
        return {};
      case "options":
        await host.request("Options");
        return {};
      case "cancel":
        await host.request("Cancel");
        return {};
      case "state":
        return { running };
      default:
        throw new Error("Unknown command.");
    }
  }

  browser.messageDisplayScripts.register({ js: [{ file: "display.js" }] });
  browser.runtime.onMessage.addListener((message, sender) => {
    // Only the popup gives commands; the display scripts only answer.
    if (sender && sender.tab) return undefined;
    return handle(message).catch((error) => ({ error: error.message }));
  });
  return { handle };
}

if (typeof module !== "undefined") module.exports = { startMailAddin };
else startMailAddin(browser, new NativeHost(browser.runtime));
