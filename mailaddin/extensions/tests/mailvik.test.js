"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { NativeHost } = require("../common/native_host.js");
const { startMailAddin } = require("../mailvik/background.js");
const { answerDisplayCommand } = require("../mailvik/display.js");
const { FakeNativeRuntime, fakeBrowser } = require("./fakes.js");

// A mail extension over a host that translates by a table, with a shown
// message whose body the display script reads and writes.
function mailAddin(answer) {
  const runtime = new FakeNativeRuntime(answer);
  const document = { body: { innerHTML: "<p>The dog.</p>" } };
  const browser = fakeBrowser(runtime, (message) => answerDisplayCommand(document, message));
  const addin = startMailAddin(browser, new NativeHost(runtime));
  const popup = (message) => browser.runtime.onMessage.fire(message, { id: "popup" })[0];
  return { runtime, document, browser, addin, popup };
}

const translations = {
  1: { "<p>The dog.</p>": "<p>Pies.</p>" },
  2: { "<p>The dog.</p>": "<p>The dog (reverse).</p>" },
};
const translateByTable = (method, params) => {
  if (method === "TranslateHTML") return { html: translations[params.pair][params.html] };
  return {};
};

test("both translate commands send the shown body with their pair and write the translation back", async () => {
  for (const pair of [1, 2]) {
    const { runtime, document, popup, browser } = mailAddin(translateByTable);
    assert.deepStrictEqual(await popup({ command: "translate", pair }), {});
    assert.strictEqual(document.body.innerHTML, translations[pair]["<p>The dog.</p>"]);
    assert.deepStrictEqual(runtime.requests, [{ method: "TranslateHTML", params: { html: "<p>The dog.</p>", pair } }]);
    assert.deepStrictEqual(browser.messageDisplayScripts.registered, [{ js: [{ file: "display.js" }] }]);
  }
});

test("a failed translation is reported to the popup and leaves the body as it was", async () => {
  const { document, popup } = mailAddin(() => {
    throw new Error("The reply is longer than the 1 MiB that the mail clients take.");
  });
  const reply = await popup({ command: "translate", pair: 1 });
  assert.match(reply.error, /1 MiB/);
  assert.strictEqual(document.body.innerHTML, "<p>The dog.</p>");
});

test("while a translation runs a second one is refused, Cancel reaches the host and the state says so", async () => {
  const { runtime, document, popup } = mailAddin(translateByTable);
  runtime.hold("TranslateHTML");
  const first = popup({ command: "translate", pair: 1 });
  await new Promise(setImmediate);
  assert.deepStrictEqual(await popup({ command: "state" }), { running: true });
  assert.match((await popup({ command: "translate", pair: 2 })).error, /running/);
  assert.deepStrictEqual(await popup({ command: "cancel" }), {});
  runtime.release("TranslateHTML");
  await first;
  assert.deepStrictEqual(runtime.methods(), ["TranslateHTML", "Cancel"]);
  assert.strictEqual(document.body.innerHTML, "<p>Pies.</p>");
  assert.deepStrictEqual(await popup({ command: "state" }), { running: false });
});

test("the options command replies once the host's dialog has closed; messages of page scripts are not commands", async () => {
  const { runtime, popup, browser } = mailAddin(translateByTable);
  runtime.hold("Options");
  let answered = false;
  const options = popup({ command: "options" }).then(() => (answered = true));
  await new Promise(setImmediate);
  assert.strictEqual(answered, false);
  runtime.release("Options");
  await options;
  assert.strictEqual(answered, true);
  assert.deepStrictEqual(browser.runtime.onMessage.fire({ command: "translate" }, { tab: { id: 7 } }), [undefined]);
});

test("the display script reads and writes the body, an empty one too, and ignores other messages", async () => {
  const document = { body: { innerHTML: "" } };
  assert.strictEqual(await answerDisplayCommand(document, { command: "getBody" }), "");
  assert.strictEqual(await answerDisplayCommand(document, { command: "setBody", html: "<b>x</b>" }), true);
  assert.strictEqual(document.body.innerHTML, "<b>x</b>");
  assert.strictEqual(answerDisplayCommand(document, { command: "other" }), undefined);
  assert.strictEqual(answerDisplayCommand(document, { command: "setBody" }), undefined);
});
