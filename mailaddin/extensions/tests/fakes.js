"use strict";

// Fakes of the browsers' messaging API for the extensions' tests: a native
// host that answers each request through a handler (asynchronously, as a
// port does), tabs whose page scripts answer sendMessage, and a small DOM of
// elements and text nodes.

class FakeEvent {
  constructor() {
    this.listeners = [];
  }
  addListener(listener) {
    this.listeners.push(listener);
  }
  fire(...args) {
    return this.listeners.map((listener) => listener(...args));
  }
}

// runtime.connectNative's side. `answer(method, params)` returns a result or
// throws (an error reply); a request the handler holds back with
// `hold(method)` is answered only when the test releases it.
class FakeNativeRuntime {
  constructor(answer) {
    this.answer = answer;
    this.requests = [];
    this.connections = 0;
    this.held = new Map();
    this.port = null;
  }
  connectNative(name) {
    this.hostName = name;
    ++this.connections;
    const port = { onMessage: new FakeEvent(), onDisconnect: new FakeEvent(), error: null };
    port.postMessage = (request) => {
      this.requests.push({ method: request.method, params: request.params });
      const reply = () => {
        try {
          port.onMessage.fire({ id: request.id, result: this.answer(request.method, request.params) });
        } catch (error) {
          port.onMessage.fire({ id: request.id, error: { message: error.message } });
        }
      };
      if (this.held.has(request.method)) this.held.get(request.method).push(reply);
      else setImmediate(reply);
    };
    this.port = port;
    return port;
  }
  hold(method) {
    this.held.set(method, []);
  }
  release(method) {
    const replies = this.held.get(method) || [];
    this.held.delete(method);
    for (const reply of replies) reply();
  }
  // The host ends (its process exits).
  disconnect(message) {
    this.port.error = message ? { message } : null;
    this.port.onDisconnect.fire(this.port);
  }
  methods() {
    return this.requests.map((request) => request.method);
  }
}

// A browser with one active tab whose page answers through `page(message)`.
function fakeBrowser(native, page) {
  const browser = {
    runtime: Object.assign(native, { onMessage: new FakeEvent() }),
    tabs: {
      query: async () => [{ id: 7 }],
      sendMessage: async (tabId, message) => page(message),
      executeScript: async () => [],
    },
    messageDisplayScripts: { registered: [], register: async (script) => browser.messageDisplayScripts.registered.push(script) },
    menus: { items: [], create: (item) => browser.menus.items.push(item), onClicked: new FakeEvent() },
  };
  return browser;
}

// --- A small DOM ---

class FakeText {
  constructor(value) {
    this.nodeType = 3;
    this.nodeName = "#text";
    this.nodeValue = value;
    this.parentNode = null;
  }
  // Keeps the text before `offset`; a new node after this one holds the rest.
  splitText(offset) {
    const rest = new FakeText(this.nodeValue.slice(offset));
    this.nodeValue = this.nodeValue.slice(0, offset);
    const siblings = this.parentNode.childNodes;
    siblings.splice(siblings.indexOf(this) + 1, 0, rest);
    rest.parentNode = this.parentNode;
    return rest;
  }
}

class FakeElement {
  constructor(name, children = []) {
    this.nodeType = 1;
    this.nodeName = name;
    this.childNodes = [];
    for (const child of children) this.append(typeof child === "string" ? new FakeText(child) : child);
  }
  append(child) {
    child.parentNode = this;
    this.childNodes.push(child);
  }
  get textContent() {
    return this.childNodes.map((child) => (child.nodeType === 3 ? child.nodeValue : child.textContent)).join("");
  }
}

const el = (name, ...children) => new FakeElement(name, children);

module.exports = { FakeEvent, FakeNativeRuntime, fakeBrowser, FakeText, FakeElement, el };
