// Firefox: Debian's firefox-esr, headless, driven by puppeteer-core over WebDriver BiDi (no
// geckodriver). The driver follows the interface of screen.js.
import puppeteer from 'puppeteer-core';

const firefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
// How long a click waits for its element to appear, show and hold still.
const clickTimeout = 10_000;

export async function startFirefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: firefox,
    protocol: 'webDriverBiDi',
    headless: true,
  });
  const page = await browser.newPage();
  return {
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    setViewport: (width, height) => page.setViewport({ width, height }),
    open: async (url) => void (await page.goto(url)),
    click: (xpath) => page.locator(`::-p-xpath(${xpath})`).setTimeout(clickTimeout).click(),
    screenshot: async (file) => void (await page.screenshot({ path: file })),
    close: () => browser.close(),
  };
}
