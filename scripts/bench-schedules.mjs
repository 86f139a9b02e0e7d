#!/usr/bin/env node
// Benchmarks of the schedules screens in headless Chromium, on a harness page built in
// production mode and served on loopback (previewHarness):
// - the welcome screen with 800 schedules (a third with a background picture): from the call
//   that draws it to the next frame, ten draws (target 300 ms);
// - a filter switch ("Próximos", "Recentes", "Realizados" in turn): from the click to the next
//   frame, 30 switches (target 100 ms);
// - the "ESTILO" panel's "Tamanho" drag handle moved 60 steps (two pixels each): from each
//   pointer move to the next frame, in which the main preview shows the new size (target p95
//   16.7 ms).
// A frame is timed as the other benchmarks do: requestAnimationFrame, then a task, which runs
// once that frame's rendering has ended. Wall time is inflated whenever other work shares the
// cores, so the main thread's CPU time from the start to that task is also read from a Chromium
// trace and reported beside it.
//   node scripts/bench-schedules.mjs            (SCHEDULES=n for another count)
import { launchChromium, previewHarness } from './lib/browser.mjs';
import { timeFigures as figures } from './lib/figures.mjs';
import { cpuBetweenMarks, traced } from './lib/trace.mjs';

const HARNESS = 'e2e/browser/schedules/harness.html';
const COUNT = Number(process.env.SCHEDULES ?? 800);
const DRAWS = 10;
const SWITCHES = 30;
const SIZE_STEPS = 60;

const report = (title, { result, events }) => {
  console.log(`  ${title}`);
  console.log(`    tempo de parede: ${figures(result)}`);
  console.log(`    CPU da página:   ${figures(cpuBetweenMarks(events, 'timed-start', 'timed-end'))}`);
};

// In the page: the time from `start` (a performance.now() or an event's timeStamp) to the end of
// the next frame's rendering.
const NEXT_FRAME = `window.__nextFrame = (start) => new Promise((done) => requestAnimationFrame(() => setTimeout(() => {
  performance.mark('timed-end');
  done(performance.now() - start);
}, 0)));`;

/** Times every event of `type` on elements matching `selector` to its next frame. */
async function timeEvents(page, type, selector) {
  await page.evaluate(({ type, selector, NEXT_FRAME }) => {
    eval(NEXT_FRAME);
    window.__times = [];
    document.addEventListener(type, (event) => {
      if (!(event.target instanceof Element) || !event.target.closest(selector)) return;
      performance.mark('timed-start');
      const entry = { paint: null };
      window.__times.push(entry);
      void window.__nextFrame(event.timeStamp).then((ms) => (entry.paint = ms));
    }, true);
  }, { type, selector, NEXT_FRAME });
}
const lastTimed = (page) => page.waitForFunction(() => window.__times.length > 0 && window.__times.at(-1).paint !== null);
const timed = (page) => page.evaluate(() => window.__times.map((entry) => entry.paint));

async function welcome(context, origin) {
  const page = await context.newPage();
  await page.goto(`${origin}/${HARNESS}?view=welcome&count=${COUNT}`);
  await page.waitForFunction(() => 'welcomeHarness' in window, undefined, { timeout: 60_000 });
  const draws = await traced(page, async () => {
    const times = [];
    for (let round = 0; round < DRAWS; round++) {
      times.push(await page.evaluate(async (NEXT_FRAME) => {
        eval(NEXT_FRAME);
        window.welcomeHarness.hide();
        await window.__nextFrame(performance.now());
        await new Promise((done) => setTimeout(done, 100));
        performance.mark('timed-start');
        const start = performance.now();
        window.welcomeHarness.show();
        return window.__nextFrame(start);
      }, NEXT_FRAME));
    }
    return times;
  });
  const cards = await page.getByTestId('schedule-card').count();
  const loaded = await page.locator('[data-thumbnail-background] img, [data-thumbnail-background] video').count();
  console.log(`tela inicial com ${COUNT} programações (${cards} cartões no filtro inicial, ${loaded} imagens carregadas):`);
  report(`desenho até o quadro seguinte (${DRAWS}, primeiro ${draws.result[0].toFixed(1)} ms)`, draws);

  await timeEvents(page, 'click', '[role=tab]');
  const tabs = ['Próximos', 'Recentes', 'Realizados'];
  const switches = await traced(page, async () => {
    for (let n = 0; n < SWITCHES; n++) {
      await page.getByRole('tab', { name: new RegExp(`^${tabs[(n + 1) % tabs.length]}`) }).click();
      await lastTimed(page);
      await page.waitForTimeout(50);
    }
    return timed(page);
  });
  report(`troca de filtro (${SWITCHES}) até o quadro seguinte`, switches);
  await page.close();
}

async function styleSize(context, origin) {
  const page = await context.newPage();
  await page.goto(`${origin}/${HARNESS}?view=live`);
  await page.getByRole('button', { name: 'ESTILO' }).click({ timeout: 60_000 });
  const field = page.locator('label', { has: page.getByRole('textbox', { name: 'Tamanho' }) });
  const handle = field.locator('span[title="Arraste horizontalmente para mudar"]');
  const box = await handle.boundingBox();
  const fontSize = () => page.getByTestId('main-preview').locator('[data-slide-text]').evaluate((element) => element.style.fontSize);
  const before = await fontSize();
  await timeEvents(page, 'pointermove', 'span[title="Arraste horizontalmente para mudar"]');
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  await page.mouse.move(x, y);
  await page.mouse.down();
  const sizes = new Set();
  const moves = await traced(page, async () => {
    for (let step = 1; step <= SIZE_STEPS; step++) {
      await page.mouse.move(x + step * 2, y);
      await lastTimed(page);
      sizes.add(await fontSize());
    }
    return (await timed(page)).slice(-SIZE_STEPS);
  });
  await page.mouse.up();
  const typed = await page.getByRole('textbox', { name: 'Tamanho' }).inputValue();
  console.log(`"ESTILO" → Tamanho, ${SIZE_STEPS} passos de arraste (tamanho final ${typed}; prévia de ${before} a ${await fontSize()}, ${sizes.size} tamanhos distintos):`);
  report('passo até o quadro seguinte', moves);
  await page.close();
}

const server = await previewHarness(HARNESS);
const browser = await launchChromium();
try {
  await welcome(browser.context, server.origin);
  await styleSize(browser.context, server.origin);
} finally {
  await browser.close();
  await server.close();
}
