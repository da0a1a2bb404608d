"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { NativeHost, NATIVE_HOST_NAME } = require("../common/native_host.js");
const { FakeNativeRuntime } = require("./fakes.js");

test("replies are matched to their requests by id, also out of order", async () => {
  const runtime = new FakeNativeRuntime((method, params) => ({ echo: `${method}:${params.value}` }));
  const host = new NativeHost(runtime);
  runtime.hold("First");
  const first = host.request("First", { value: 1 });
  const second = await host.request("Second", { value: 2 });
  assert.deepStrictEqual(second, { echo: "Second:2" });
  runtime.release("First");
  assert.deepStrictEqual(await first, { echo: "First:1" });
  assert.strictEqual(runtime.hostName, NATIVE_HOST_NAME);
  assert.strictEqual(runtime.connections, 1);
});

test("an error reply rejects with its message", async () => {
  const runtime = new FakeNativeRuntime(() => {
    throw new Error('Unknown method "Nope".');
  });
  await assert.rejects(new NativeHost(runtime).request("Nope"), /Unknown method "Nope"\./);
});

test("the host's end fails the open requests, and the next request connects again", async () => {
  const runtime = new FakeNativeRuntime(() => ({}));
  const host = new NativeHost(runtime);
  runtime.hold("TranslateHTML");
  const open = host.request("TranslateHTML", { html: "x", pair: 1 });
  runtime.disconnect("Native application has exited.");
  await assert.rejects(open, /Native application has exited\./);
  await host.request("GetDirection");
  assert.strictEqual(runtime.connections, 2);
});
