// The lesson screen as the cross-engine suite reaches it, the same in every engine: a pupil's actions
// (a button, a switch, a file chosen) and one reading of everything the checks look at. It drives a
// browser through this small interface, which webkit.js and firefox.js implement:
//
//   setViewport(width, height)  the page's viewport, in CSS pixels
//   open(url)                   loads the page (a change of its fragment alone changes only that)
//   evaluate(fn, ...args)       runs `fn` (its source text) in the page with JSON arguments; its result,
//                               awaited, comes back through JSON
//   click(xpath)                a pointer's click on the element, once it is there, scrolled into view
//   screenshot(file)            the viewport as a PNG file
//   close()
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { isDeepStrictEqual } from 'node:util';

import { measureLayout } from '../layoutProbe.js';

// How long the screen may take to show what a step should show, and how often it is looked at.
const settleTimeout = 15_000;
const pollInterval = 100;

const buttonNamed = (name) => `//button[normalize-space()="${name}"]`;
// A check box or a radio button inside its caption's label.
const switchNamed = (label) => `//label[normalize-space()="${label}"]/input`;
const disclosureNamed = (name) => `//summary[normalize-space()="${name}"]`;

// Everything the checks read, in one look (the function runs in the page, by itself): text boxes and
// switches by their captions, tables by theirs, which buttons can be pressed, whether the graph holds
// anything darker than a light grey, the comparison's names and count, and the text size.
function readScreen() {
  // The caption of the label around a control (WebKitGTK's web process has crashed on `input.labels`).
  const captionOf = (input) => input.closest('label').textContent.trim();
  const entries = (selector, entry) => Object.fromEntries(Array.from(document.querySelectorAll(selector), entry));
  const canvas = document.querySelector('canvas[aria-label="グラフ"]');
  const data = canvas ? canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data : [];
  let graphDrawn = false;
  for (let i = 0; i < data.length && !graphDrawn; i += 4)
    graphDrawn = data[i + 3] > 0 && (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200);
  const comparison = document.querySelector('[role=group][aria-label="比較"]');
  return {
    fields: entries('label.text-box input', (input) => [captionOf(input), input.value]),
    switches: entries('label > input[type=checkbox], label > input[type=radio]', (input) => [
      captionOf(input),
      input.checked,
    ]),
    tables: entries('table', (table) => [
      table.caption?.textContent ?? '',
      Array.from(table.rows, (row) => Array.from(row.cells, (cell) => cell.textContent)),
    ]),
    enabled: entries('button', (button) => [button.textContent.trim(), !button.disabled]),
    graphDrawn,
    comparison: comparison && {
      names: Array.from(comparison.querySelectorAll('input'), (input) => input.value),
      count: comparison.querySelector('span').textContent,
    },
    largeText: document.documentElement.classList.contains('large-text'),
  };
}

// A file chosen for the hidden file input that follows its button, as the device's picker hands it
// over (an automated browser's own upload does not reach a hidden input in every engine).
function chooseFile(buttonName, base64, fileName) {
  const button = Array.from(document.querySelectorAll('button')).find((each) => each.textContent.trim() === buttonName);
  const input = button.nextElementSibling;
  const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
  const chosen = new DataTransfer();
  chosen.items.add(new File([bytes], fileName));
  input.files = chosen.files;
  input.dispatchEvent(new Event('change', { bubbles: true }));
}

// The page after its pending frames: sizes follow the window in the frames after a command.
function settled() {
  return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve())));
}

export class LessonScreen {
  #driver;
  #url;
  #resultsPrefix;

  // `resultsPrefix`: the path and start of the name of the pictures and measurements saved.
  constructor(driver, url, resultsPrefix) {
    this.#driver = driver;
    this.#url = url;
    this.#resultsPrefix = resultsPrefix;
  }

  read() {
    return this.#driver.evaluate(readScreen);
  }

  // Waits until `select(screen)` equals `expected`; past the time allowed, fails with the difference.
  async eventually(description, select, expected) {
    const deadline = Date.now() + settleTimeout;
    let shown = select(await this.read());
    while (!isDeepStrictEqual(shown, expected) && Date.now() < deadline) {
      await delay(pollInterval);
      shown = select(await this.read());
    }
    assert.deepEqual(shown, expected, description);
  }

  // The page as on a first visit: without the choices an earlier lesson left on the device.
  async open() {
    const started = (screen) => screen.enabled['保存データの読み込み'] ?? false;
    await this.#driver.open(this.#url);
    await this.eventually('the lesson starts', started, true);
    await this.#driver.evaluate(() => localStorage.clear());
    await this.#driver.open(this.#url);
    await this.eventually('the lesson starts again', started, true);
  }

  // The page's address with `fragment` ("#…") put in, as a pupil pastes a link into the tab.
  openLink(fragment) {
    return this.#driver.open(this.#url + fragment);
  }

  async loadFile(buttonName, file) {
    const base64 = readFileSync(file).toString('base64');
    await this.#driver.evaluate(chooseFile, buttonName, base64, path.basename(file));
  }

  pressButton(name) {
    return this.#driver.click(buttonNamed(name));
  }

  async setSwitch(label, on) {
    if ((await this.read()).switches[label] !== on) await this.#driver.click(switchNamed(label));
    await this.eventually(`「${label}」 is ${on ? 'on' : 'off'}`, (screen) => screen.switches[label], on);
  }

  toggleDisclosure(name) {
    return this.#driver.click(disclosureNamed(name));
  }

  // The layout where the page has left it, measured again until two measurements agree.
  async measureLayout() {
    let last = '';
    for (;;) {
      await this.#driver.evaluate(settled);
      const measurement = await this.#driver.evaluate(measureLayout);
      if (JSON.stringify(measurement) === last) return measurement;
      last = JSON.stringify(measurement);
    }
  }

  screenshot(name) {
    return this.#driver.screenshot(`${this.#resultsPrefix}-${name}.png`);
  }

  saveResult(name, result) {
    return writeFile(`${this.#resultsPrefix}-${name}.json`, `${JSON.stringify(result, null, 2)}\n`);
  }
}
