"use strict";

// The browser extension's background: context-menu commands that translate
// the page's text or the selection through the host's text exchange. The
// page script (content.js) cuts the text into items (its text nodes); each
// goes through the host and is written back as soon as it comes, and
// between items the host's abort button is read (GetFFStop).
const MENU_ITEMS = [
  { id: "page-1", title: "Translate the page: English -> Polish", contexts: ["page"], selection: false, pair: 1 },
  { id: "page-2", title: "Translate the page: Polish -> English", contexts: ["page"], selection: false, pair: 2 },
  { id: "selection-1", title: "Translate the selection: English -> Polish", contexts: ["selection"], selection: true, pair: 1 },
  { id: "selection-2", title: "Translate the selection: Polish -> English", contexts: ["selection"], selection: true, pair: 2 },
];

function startBrowserAddin(browser, host) {
  let running = false;

  // Translates the tab's items; the count of items written back.
  async function translateTab(tabId, selection, pair) {
    if (running) throw new Error("A translation is running.");
    running = true;
    try {
      await browser.tabs.executeScript(tabId, { file: "content.js" });
      const texts = await browser.tabs.sendMessage(tabId, { command: "collect", selection });
      await host.request("PutDirection", { value: pair });
      await host.request("FFInit");
      let written = 0;
      try {
        for (let index = 0; index < texts.length; ++index) {
          const stop = await host.request("GetFFStop");
          if (stop.value === 1) break;
          await host.request("PutFFTextIn", { text: texts[index] });
          const out = await host.request("GetFFTextOut");
          await browser.tabs.sendMessage(tabId, { command: "apply", index, text: out.text });
          ++written;
        }
      } finally {
        await host.request("FFFinish");
      }
      return written;
    } finally {
      running = false;
    }
  }

  for (const { id, title, contexts } of MENU_ITEMS) browser.menus.create({ id, title, contexts });
  browser.menus.onClicked.addListener((info, tab) => {
    const item = MENU_ITEMS.find((candidate) => candidate.id === info.menuItemId);
    if (!item || !tab) return undefined;
    return translateTab(tab.id, item.selection, item.pair).catch((error) => console.error("Bovik:", error.message));
  });
  return { translateTab };
}

if (typeof module !== "undefined") module.exports = { startBrowserAddin, MENU_ITEMS };
else startBrowserAddin(browser, new NativeHost(browser.runtime));
