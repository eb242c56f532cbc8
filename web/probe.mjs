import { chromium } from '@playwright/test';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
for (let i = 0; i < 3; i++) {
  const context = await browser.newContext();
  const page = await context.newPage();
  page.on('console', (m) => console.log(m.text()));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto('http://localhost:8091/');
  await page.getByRole('button', { name: '保存データの読み込み' }).waitFor();
  const t = await page.evaluate(() => {
    const r = Object.fromEntries(performance.getEntriesByType('resource').map((e) => [e.name.split('/').pop(), [Math.round(e.startTime), Math.round(e.responseEnd)]]));
    const nav = performance.getEntriesByType('navigation')[0];
    return { r, domInteractive: Math.round(nav.domInteractive), fcp: performance.getEntriesByType('paint').map((p) => `${p.name}:${Math.round(p.startTime)}`), now: Math.round(performance.now()) };
  });
  console.log(JSON.stringify(t));
  await context.close();
}
await browser.close();
