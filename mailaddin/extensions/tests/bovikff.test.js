"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { NativeHost } = require("../common/native_host.js");
const { startBrowserAddin, MENU_ITEMS } = require("../bovikff/background.js");
const { makePageItems } = require("../bovikff/content.js");
const { FakeNativeRuntime, fakeBrowser, el } = require("./fakes.js");

// A page of three prose text nodes, a script, white space and a code block.
function page() {
  const body = el("BODY", el("H1", "The dog."), "\n  ", el("P", "A red cat. ", el("B", "The house.")),
                  el("SCRIPT", "var x;"), el("PRE", "code"));
  return { body, getSelection: () => null };
}

// A host whose text exchange upper-cases the text, with GetFFStop reading 1
// from the `stopAt`-th call on.
function exchangeHost(stopAt = Infinity) {
  let text = "";
  let stops = 0;
  return new FakeNativeRuntime((method, params) => {
    switch (method) {
      case "PutFFTextIn": text = params.text; return {};
      case "GetFFTextOut": return { text: text.toUpperCase() };
      case "GetFFStop": return { value: ++stops >= stopAt ? 1 : 0 };
      default: return {};
    }
  });
}

function browserAddin(runtime, document) {
  const items = makePageItems(document);
  const browser = fakeBrowser(runtime, (message) => items.answer(message));
  return { browser, addin: startBrowserAddin(browser, new NativeHost(runtime)) };
}

test("the page's prose is translated item by item in the exchange's order", async () => {
  const runtime = exchangeHost();
  const document = page();
  const { addin } = browserAddin(runtime, document);
  assert.strictEqual(await addin.translateTab(7, false, 2), 3);
  assert.strictEqual(document.body.textContent, "THE DOG.\n  A RED CAT. THE HOUSE.var x;code");
  const item = ["GetFFStop", "PutFFTextIn", "GetFFTextOut"];
  assert.deepStrictEqual(runtime.methods(), ["PutDirection", "FFInit", ...item, ...item, ...item, "FFFinish"]);
  assert.deepStrictEqual(runtime.requests[0].params, { value: 2 });
});

test("the abort button read between items stops the run; what was written stays and the exchange is closed", async () => {
  const runtime = exchangeHost(2);
  const document = page();
  const { addin } = browserAddin(runtime, document);
  assert.strictEqual(await addin.translateTab(7, false, 1), 1);
  assert.strictEqual(document.body.textContent, "THE DOG.\n  A red cat. The house.var x;code");
  assert.deepStrictEqual(runtime.methods().slice(-2), ["GetFFStop", "FFFinish"]);
});

test("a failing item still closes the exchange", async () => {
  const runtime = new FakeNativeRuntime((method) => {
    if (method === "GetFFTextOut") throw new Error("engine failure");
    return { value: 0 };
  });
  const { addin } = browserAddin(runtime, page());
  await assert.rejects(addin.translateTab(7, false, 1), /engine failure/);
  assert.strictEqual(runtime.methods().at(-1), "FFFinish");
});

test("a selection is cut to its selected part, across nodes", async () => {
  const document = page();
  const title = document.body.childNodes[0].childNodes[0]; // "The dog."
  const bold = document.body.childNodes[2].childNodes[1].childNodes[0]; // "The house."
  const between = new Set([title, document.body.childNodes[2].childNodes[0], bold]);
  const range = {
    startContainer: title, startOffset: 4, endContainer: bold, endOffset: 3,
    intersectsNode: (node) => between.has(node),
  };
  document.getSelection = () => ({ rangeCount: 1, getRangeAt: () => range });
  const runtime = exchangeHost();
  const { addin } = browserAddin(runtime, document);
  assert.strictEqual(await addin.translateTab(7, true, 1), 3);
  assert.strictEqual(document.body.textContent, "The DOG.\n  A RED CAT. THE house.var x;code");
});

test("the menu offers the page and the selection in both directions", () => {
  const { browser } = browserAddin(exchangeHost(), page());
  assert.deepStrictEqual(browser.menus.items.map((item) => [item.id, item.contexts[0]]),
                         MENU_ITEMS.map((item) => [item.id, item.selection ? "selection" : "page"]));
});
