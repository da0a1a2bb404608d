"use strict";

// The page script: the page's text (or the selected part of it) as items,
// one per text node, and each item's translation written back into its
// node. Injected again for every command (everything stays inside this
// function, so a second injection declares nothing twice); the items of the
// last "collect" are the ones "apply" writes.
(function () {
const SKIPPED_ELEMENTS = new Set(["SCRIPT", "STYLE", "NOSCRIPT", "TEXTAREA", "TEMPLATE", "CODE", "PRE"]);
const TEXT_NODE = 3;
const ELEMENT_NODE = 1;

// The text nodes below `root` that hold more than white space, in
// document order, outside the elements whose text is no prose.
function textNodes(root) {
  const nodes = [];
  const walk = (node) => {
    if (node.nodeType === TEXT_NODE) {
      if (/\S/.test(node.nodeValue)) nodes.push(node);
    } else if (node.nodeType === ELEMENT_NODE && !SKIPPED_ELEMENTS.has(node.nodeName.toUpperCase())) {
      for (const child of Array.from(node.childNodes)) walk(child);
    }
  };
  walk(root);
  return nodes;
}

// The text nodes of a selection, each cut to the selected part: a node
// where a range starts or ends is split there, the selected piece kept.
function selectedTextNodes(document, selection) {
  const nodes = [];
  for (let i = 0; i < selection.rangeCount; ++i) {
    const range = selection.getRangeAt(i);
    const { startContainer, startOffset, endContainer, endOffset } = range;
    for (let node of textNodes(document.body)) {
      if (!range.intersectsNode(node)) continue;
      if (node === endContainer && endOffset < node.nodeValue.length) node.splitText(endOffset);
      if (node === startContainer && startOffset > 0) {
        if (startOffset >= node.nodeValue.length) continue;
        node = node.splitText(startOffset);
      }
      if (/\S/.test(node.nodeValue)) nodes.push(node);
    }
  }
  return nodes;
}

function makePageItems(document) {
  let nodes = [];
  return {
    answer(message) {
      if (message && message.command === "collect") {
        const selection = document.getSelection ? document.getSelection() : null;
        nodes = message.selection && selection ? selectedTextNodes(document, selection) : textNodes(document.body);
        return Promise.resolve(nodes.map((node) => node.nodeValue));
      }
      if (message && message.command === "apply") {
        const node = nodes[message.index];
        if (!node || typeof message.text !== "string") return Promise.resolve(false);
        node.nodeValue = message.text;
        return Promise.resolve(true);
      }
      return undefined;
    },
  };
}

if (typeof module !== "undefined") {
  module.exports = { makePageItems, textNodes };
} else if (!window.bovikPageItems) {
  window.bovikPageItems = makePageItems(document);
  browser.runtime.onMessage.addListener((message) => window.bovikPageItems.answer(message));
}
})();
