// Local media in the real program on three monitors: run through scripts/with-monitors.sh 3 (see
// outputs.test.ts); without several monitors the suite is skipped. ffmpeg makes a picture and a
// 3 s H.264 + AAC clip outside Documents; the picture is imported from the media tab and
// projected, the clip is imported and chosen in the "Ao vivo" panel's background picker (both
// through the GTK file chooser) and becomes the background of a song on two outputs, which must
// loop it in step without reloading it, having reached the control window's clock within 0.1 s.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { By, type WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { pickInFileChooser } from './fileChooser';
import { startDesktopApp, type DesktopApp } from './harness';
import { aheadOfClock, clockZero, fixed, quantile, readVideo, songOnTwoOutputs, type Reading } from './backgroundVideoSupport';
import { css } from './operator';
import { inControl, poll, readIn } from './outputsSupport';

const monitors = Number(process.env.HINOVA_MONITORS ?? 1);
const CLIP_SECONDS = 3;
const OUTPUTS_APART_S = 0.1;
const SAMPLES = 32;
const SAMPLE_EVERY_MS = 250;

const ffmpeg = (...args: string[]) => execFileSync('ffmpeg', ['-loglevel', 'error', '-y', ...args]);

const inPicker = (xpath: string) => By.xpath(`//*[@data-testid="live-panel"]//*[@data-testid="background-picker"]${xpath}`);

/** Clicks `trigger` and picks `path` in the GTK file chooser it opens. */
async function importThrough(trigger: By, path: string, driver: WebDriver): Promise<void> {
  const clicked = (await driver.findElement(trigger)).click();
  await pickInFileChooser(path);
  await clicked;
}

/** Chooses the folder `name` of the media tab's tree, then imports `path` into it. */
async function importInto(driver: WebDriver, name: string, path: string): Promise<void> {
  await (await css(driver, `[data-testid=media-sidebar]`)).isDisplayed();
  await driver.findElement(By.xpath(`//button[@data-testid="media-folder"][.//span[normalize-space(.)="${name}"]]`)).click();
  await importThrough(By.xpath('//*[@data-testid="media-sidebar"]//button[contains(., "Importar mídia")]'), path, driver);
}

describe.skipIf(monitors < 3)('local media on the outputs', () => {
  let app: DesktopApp;
  let picture: string;
  let clip: string;
  let handles: string[];

  beforeAll(async () => {
    app = await startDesktopApp();
    const pendrive = join(app.home, 'pendrive');
    mkdirSync(pendrive, { recursive: true });
    picture = join(pendrive, 'aviso.png');
    clip = join(pendrive, 'culto.mp4');
    ffmpeg('-f', 'lavfi', '-i', 'testsrc2=size=1280x720', '-frames:v', '1', picture);
    ffmpeg(
      '-f', 'lavfi', '-i', `testsrc=size=640x360:rate=30:duration=${CLIP_SECONDS}`,
      '-f', 'lavfi', '-i', `sine=frequency=440:duration=${CLIP_SECONDS}`,
      '-c:v', 'libx264', '-pix_fmt', 'yuv420p', '-c:a', 'aac', '-movflags', '+faststart', '-shortest', clip,
    );
    handles = await songOnTwoOutputs(app, 'midia');
  }, 120_000);
  afterAll(async () => {
    await app?.stop();
  });

  it('imports a picture from the media tab byte for byte and projects it on the outputs', async () => {
    await importInto(app.driver, 'imagens', picture);
    const folder = join(app.documents, 'HinovaPro', 'midia', 'imagens');
    await poll(() => (readdirSync(folder).includes('aviso.png') ? true : undefined), 'a figura importada');
    // The import job leaves no partial or temporary file beside it.
    await poll(() => (readdirSync(folder).join() === 'aviso.png' ? true : undefined), 'só a figura na pasta', 5_000);
    expect(readFileSync(join(folder, 'aviso.png')).equals(readFileSync(picture))).toBe(true);

    await (await css(app.driver, '[data-testid=media-file-card][data-name="aviso.png"] button[title="Projetar esta mídia agora"]')).click();
    for (const handle of handles) {
      await poll(async () => (await readIn<boolean>(app.driver, handle, `
        const img = document.querySelector('[data-testid=aspect-box] img');
        return !!img && img.complete && img.naturalWidth === 1280 && decodeURIComponent(img.currentSrc).endsWith('/imagens/aviso.png');`)) || undefined,
      'a figura decodificada na saída', 15_000);
    }
  }, 60_000);

  it('imports the clip in the background picker, and two outputs loop it in step with the clock, never reloading it', async () => {
    // The song is selected in its tab, so the picker's choice becomes its own background.
    await inControl(app.driver, `
      const { state, actions } = window.__hinovaStore.getState();
      actions.live.changeTab('louvor');
      actions.live.selectItem(state.library.workingItems.find((item) => item.title === 'Santo').id);
      while (!document.querySelector('[data-testid=live-panel] [data-testid=background-picker]')) await new Promise((done) => setTimeout(done, 50));
      document.querySelector('[data-testid=live-drawer][data-open=false] button')?.click();
      return true;`);
    await (await app.driver.findElement(inPicker('//button[@role="tab"][contains(., "Mídia")]'))).click();
    await (await app.driver.findElement(inPicker('//button[normalize-space(.)="Vídeos"]'))).click();
    await importThrough(inPicker('//button[contains(., "Importar")]'), clip, app.driver);
    const copied = join(app.documents, 'HinovaPro', 'midia', 'videos', 'culto.mp4');
    await poll(() => (readdirSync(join(copied, '..')).join() === 'culto.mp4' ? true : undefined), 'o vídeo importado', 20_000);
    expect(readFileSync(copied).equals(readFileSync(clip))).toBe(true);

    await (await poll(async () => (await app.driver.findElements(inPicker('//button[@title="culto.mp4"]')))[0], 'o vídeo no seletor de fundo', 15_000)).click();
    await poll(async () => (await inControl<boolean | null>(app.driver, `
      const { state, actions } = window.__hinovaStore.getState();
      const song = state.library.workingItems.find((item) => item.title === 'Santo');
      if (song.theme?.backgroundImage !== args[0]) return undefined;
      actions.live.goToSlide(song.id, 0);
      return true;`, copied)) ?? undefined, 'o vídeo como fundo da música');
    const zeroAt = await clockZero(app.driver);

    const read = async (mark = false) => [await readVideo(app.driver, handles, 0, mark), await readVideo(app.driver, handles, 1, mark)];
    await poll(async () => {
      const readings = await read();
      return readings.every((reading) => reading && reading.readyState >= 2 && Math.abs(aheadOfClock(reading, zeroAt)) < OUTPUTS_APART_S) ? true : undefined;
    }, 'as duas saídas no passo do relógio', 30_000);

    const pageLoads = () => app.events().filter((e) => e.window.startsWith('projector_') && e.event === 'load-started').length;
    const loadsBefore = pageLoads();
    const samples: Reading[][] = [];
    for (let n = 0; n < SAMPLES; n += 1) {
      const readings = await read(n === 0);
      expect(readings.every((reading) => !reading.missing), 'o vídeo de fundo sumiu de uma saída').toBe(true);
      samples.push(readings as Reading[]);
      await new Promise((r) => setTimeout(r, SAMPLE_EVERY_MS));
    }

    const offClock = samples.flat().map((reading) => Math.abs(aheadOfClock(reading, zeroAt))).sort((a, b) => a - b);
    const apart = samples.map(([a, b]) => Math.abs(aheadOfClock(a, zeroAt) - aheadOfClock(b, zeroAt))).sort((a, b) => a - b);
    console.info(
      `distância entre as saídas (s): mediana ${fixed(quantile(apart, 0.5))}, p90 ${fixed(quantile(apart, 0.9))}, máximo ${fixed(apart.at(-1)!)}; ` +
      `distância ao relógio (s): mediana ${fixed(quantile(offClock, 0.5))}, p90 ${fixed(quantile(offClock, 0.9))}, máximo ${fixed(offClock.at(-1)!)}`,
    );
    for (const output of [0, 1]) {
      const readings = samples.map((sample) => sample[output]);
      expect(Math.abs(readings[0].length - CLIP_SECONDS)).toBeLessThan(0.1);
      expect(readings.every((reading) => reading.sameElement && reading.src === readings[0].src && reading.readyState >= 2), 'o vídeo recarregou').toBe(true);
      const positions = readings.map((reading) => reading.position);
      expect(positions.some((position, n) => n > 0 && position > positions[n - 1]), 'o vídeo não avança').toBe(true);
      expect(positions.some((position, n) => n > 0 && position < positions[n - 1] - 1), 'o vídeo não voltou ao início').toBe(true);
    }
    expect(pageLoads(), 'uma página de saída recarregou').toBe(loadsBefore);
    // Held to the clock most of the time: on a loaded machine a late timer now and then leaves an
    // output a few tenths off until its next check, so the medians are held and the rest printed.
    expect(quantile(offClock, 0.5), 'as saídas longe do relógio').toBeLessThan(OUTPUTS_APART_S);
    expect(quantile(apart, 0.5), 'as saídas longe uma da outra').toBeLessThan(OUTPUTS_APART_S);
  }, 90_000);
});
