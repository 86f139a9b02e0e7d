// Schedule files in the real program: "Salvar" to the default project folder and the marker
// after the schedule's name, "Salvar como..." through the GTK box to a folder outside Documents
// (the picture of the media root travelling in "_midia" beside the file), and "Abrir..." of that
// file on a fresh home and account (twice: still one schedule, the picture copied in once and
// drawn), and of a hostile file (only a message).
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { pickInFileChooser } from './fileChooser';
import { startDesktopApp, waitFor, type DesktopApp } from './harness';
import { css, openScheduleNamed, registerOperator, seedSchedule } from './operator';
import { fileMenuEntry, saveInFileChooser, scheduleTitle, throughBox, waitForToast } from './portableSupport';

/** A 128 × 128 PNG of the repository, put in the media root under a name the copy cleans. */
const PICTURE = join(process.cwd(), 'public', 'fav.png');
const PICTURE_NAME = 'Aviso do Culto!.png';
const TRAVELLED_NAME = 'Aviso_do_Culto.png';

/** The media item the operator would have projected from the media tab. */
const pictureItem = (documents: string) => {
  const fullPath = join(documents, 'HinovaPro', 'midia', 'imagens', PICTURE_NAME);
  return { id: 100, type: 'media', title: PICTURE_NAME, artist: 'Mídia Local', slides: [{ type: 'image', url: fullPath, name: PICTURE_NAME, fullPath, ext: '.png' }] };
};

const SONGS = [
  { id: 101, title: 'Grande é o Senhor', artist: 'Adhemar de Campos', type: 'lyrics', slides: ['Grande é o Senhor\ne mui digno de louvor'] },
  { id: 102, type: 'bible', title: 'João 3', artist: 'Bíblia Sagrada', rawVerses: ['16. Porque Deus amou o mundo'], slides: ['16. Porque Deus amou o mundo'], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'abibliadigital' },
  { id: 103, title: 'Oceanos', artist: 'Hillsong', type: 'lyrics', slides: ['Tu me chamas sobre as águas'] },
];

async function waitForTitle(driver: WebDriver, unsaved: boolean, timeoutMs: number): Promise<void> {
  await waitFor(async () => ((await scheduleTitle(driver)).endsWith(' *') === unsaved ? true : undefined), timeoutMs, unsaved ? 'o " *"' : 'o título sem " *"');
}


describe('schedule files in the desktop program', () => {
  const stick = mkdtempSync(join(tmpdir(), 'hinova-pendrive-'));
  const exported = join(stick, 'Culto de Domingo.hinv');
  let app: DesktopApp;

  beforeAll(async () => {
    app = await startDesktopApp();
    const pictures = join(app.documents, 'HinovaPro', 'midia', 'imagens');
    mkdirSync(pictures, { recursive: true });
    copyFileSync(PICTURE, join(pictures, PICTURE_NAME));
    await registerOperator(app.driver, 'salvar');
    await seedSchedule(app.driver, 'Culto de Domingo', [pictureItem(app.documents), ...SONGS]);
    await openScheduleNamed(app.driver, 'Culto de Domingo');
  }, 90_000);

  afterAll(async () => {
    await app?.stop();
    rmSync(stick, { recursive: true, force: true });
  });

  it('"Salvar" writes the project folder under Documents; a deleted file brings " *" back within 5 s', async () => {
    const { driver, documents } = app;
    await (await fileMenuEntry(driver, 'Salvar')).click();
    const projects = join(documents, 'HinovaPro', 'programacoes');
    const folder = await waitFor(() => (existsSync(projects) ? readdirSync(projects).find((name) => name.startsWith('culto_de_domingo_')) : undefined), 10_000, 'a pasta do projeto');
    const project = join(projects, folder);
    await waitForToast(driver, 'Programação salva');
    expect(readdirSync(join(project, 'setlist'))).toEqual(['01_grande_é_o_senhor.txt', '02_oceanos.txt']);
    expect(readFileSync(join(project, 'versos', '01_joão_3.txt'), 'utf8')).toContain('Versão: NVI');
    expect(readdirSync(join(project, 'midia'))).toEqual([TRAVELLED_NAME]);
    await waitForTitle(driver, false, 5_000);

    rmSync(join(project, 'programacao.json'));
    const gone = Date.now();
    await waitForTitle(driver, true, 6_000);
    expect(Date.now() - gone).toBeLessThan(5_500);
  });

  it('"Salvar como..." writes a .hinv outside Documents through the GTK box, its picture in "_midia" beside it', async () => {
    const { driver, documents } = app;
    await throughBox(driver, 'Salvar como', () => saveInFileChooser(exported));
    await waitFor(() => (existsSync(exported) ? true : undefined), 10_000, 'o arquivo .hinv');
    const file = JSON.parse(readFileSync(exported, 'utf8'));
    expect(file.hinovaVersion).toBe('1.0');
    expect(file.schedule.songs.map((item: { title: string }) => item.title)).toEqual([PICTURE_NAME, 'Grande é o Senhor', 'João 3', 'Oceanos']);
    expect(file.media).toEqual([{ path: pictureItem(documents).slides[0].fullPath, file: TRAVELLED_NAME }]);
    expect(readFileSync(join(stick, 'Culto de Domingo_midia', TRAVELLED_NAME)).equals(readFileSync(PICTURE))).toBe(true);
    await waitForTitle(driver, false, 5_000);
  });

  it('a fresh home and account opens the file with its items in order and its picture copied in and drawn, twice as one schedule; a hostile file only brings its message', async () => {
    await waitFor(() => (existsSync(exported) ? true : undefined), 1_000, 'o arquivo exportado');
    await app.stop();
    app = await startDesktopApp();
    const { driver } = app;
    await registerOperator(driver, 'abrir');
    for (let round = 0; round < 2; round++) {
      await throughBox(driver, 'Abrir...', () => pickInFileChooser(exported));
      await css(driver, '[data-testid="live-screen"]');
    }
    await waitForToast(driver, 'Programação importada');
    expect(await scheduleTitle(driver)).toBe('Culto de Domingo');
    const state = await driver.executeScript<{ names: string[]; titles: string[] }>(`
      const library = window.__hinovaStore.getState().state.library;
      return { names: library.schedules.map((s) => s.name), titles: library.workingItems.map((i) => i.title) };`);
    expect(state).toEqual({ names: ['Culto de Domingo'], titles: [PICTURE_NAME, 'Grande é o Senhor', 'João 3', 'Oceanos'] });
    const pictures = join(app.documents, 'HinovaPro', 'midia', 'imagens');
    expect(readdirSync(pictures)).toEqual([TRAVELLED_NAME]);
    expect(readFileSync(join(pictures, TRAVELLED_NAME)).equals(readFileSync(PICTURE))).toBe(true);

    const hostile = join(stick, 'estranho.hinv');
    writeFileSync(hostile, `{"hinovaVersion":"1.0","schedule":{"id":"../../x","name":"X","date":"2026-01-01","songs":[]}}`);
    await throughBox(driver, 'Abrir...', () => pickInFileChooser(hostile));
    await waitForToast(driver, 'Estrutura de programação inválida no arquivo .hinv.');
    expect(await driver.executeScript('return window.__hinovaStore.getState().state.library.schedules.length')).toBe(1);

    // Its slide, put on the air, is drawn in the preview from the copy in this media root.
    await driver.executeScript(`
      const { state, actions } = window.__hinovaStore.getState();
      actions.live.changeTab('midia');
      actions.live.setBrowsingMedia(false);
      actions.live.goToSlide(state.library.workingItems[0].id, 0);`);
    await waitFor(async () => ((await driver.executeScript<boolean>(`
      return [...document.querySelectorAll('img')].some((img) =>
        img.complete && img.naturalWidth === 128 && decodeURIComponent(img.currentSrc).endsWith('/midia/imagens/${TRAVELLED_NAME}'));`)) ? true : undefined),
    15_000, 'a figura decodificada na prévia');
  }, 120_000);
});
