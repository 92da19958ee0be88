// The browser tests' bridge to a browser that speaks WebDriver BiDi, through npm's
// puppeteer-core: it connects to the browser at the address given, then answers one JSON
// command a line on its input with one JSON reply a line on its output, {id, value} or
// {id, error}. The browser is started and ended by the test, not by this bridge.
// Usage: node bidi.mjs PUPPETEER_CORE_FOLDER WS_ADDRESS
import {createInterface} from 'node:readline';
import {pathToFileURL} from 'node:url';
import path from 'node:path';

const [folder, address] = process.argv.slice(2);
const entry = path.join(folder, 'lib/esm/puppeteer/puppeteer-core.js');
const puppeteer = (await import(pathToFileURL(entry))).default;
const browser = await puppeteer.connect({browserWSEndpoint: address, protocol: 'webDriverBiDi'});

// Each tab by its number, with what it reported: errors and the addresses it asked for.
const pages = new Map();
let next = 0;

async function newPage({alone}) {
  const context = alone ? await browser.createBrowserContext() : browser.defaultBrowserContext();
  const page = await context.newPage();
  const entry = {page, context: alone ? context : null, errors: [], requests: []};
  page.on('console', message => {
    if (message.type() === 'error') {
      entry.errors.push('console: ' + message.text());
    }
  });
  page.on('pageerror', error => entry.errors.push('exception: ' + error.message));
  page.on('request', request => entry.requests.push(request.url()));
  pages.set(++next, entry);
  return next;
}

const commands = {
  newPage,
  async viewport({page, width, height, ratio, touch}) {
    await pages.get(page).page.setViewport(
        {width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch});
  },
  async navigate({page, url}) {
    // Returns once the navigation is under way, as the other drivers do.
    await pages.get(page).page.goto(url, {waitUntil: []}).catch(() => {});
  },
  async evaluate({page, expression}) {
    return await pages.get(page).page.evaluate(expression);
  },
  async initScript({page, source}) {
    await pages.get(page).page.evaluateOnNewDocument(source);
  },
  async scripting({page, enabled}) {
    await pages.get(page).page.setJavaScriptEnabled(enabled);
  },
  async click({page, x, y}) {
    await pages.get(page).page.mouse.click(x, y);
  },
  async tap({page, x, y}) {
    await pages.get(page).page.touchscreen.tap(x, y);
  },
  async key({page, key, shift, control}) {
    const keyboard = pages.get(page).page.keyboard;
    const held = [...(shift ? ['Shift'] : []), ...(control ? ['Control'] : [])];
    for (const each of held) {
      await keyboard.down(each);
    }
    await keyboard.press(key);
    for (const each of held.reverse()) {
      await keyboard.up(each);
    }
  },
  async screenshot({page}) {
    return await pages.get(page).page.screenshot({encoding: 'base64'});
  },
  // The accessible nodes of the role (and name) under the element of the selector.
  async accessible({page, selector, role, name}) {
    const found = await pages.get(page).page.$$(
        `${selector} ::-p-aria([role="${role}"]${name ? `[name="${name}"]` : ''})`);
    const names = [];
    for (const each of found) {
      names.push(await each.evaluate(e => e.getAttribute('aria-label') || e.textContent));
    }
    return names;
  },
  async reported({page}) {
    const {errors, requests} = pages.get(page);
    return {errors, requests};
  },
  async close({page}) {
    const {page: tab, context} = pages.get(page);
    pages.delete(page);
    await tab.close();
    if (context) {
      await context.close();
    }
  },
};

const lines = createInterface({input: process.stdin});
for await (const line of lines) {
  const {id, command, ...given} = JSON.parse(line);
  let reply;
  try {
    reply = {id, value: await commands[command](given) ?? null};
  } catch (error) {
    reply = {id, error: String(error && error.message || error)};
  }
  process.stdout.write(JSON.stringify(reply) + '\n');
}
await browser.disconnect();
