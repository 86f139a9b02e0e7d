// The live control screen in the real program, one start for the file: the broadcast link
// started from the outputs panel, a schedule opened through "Abrir Programação", an output
// window, and what the congregation and OBS see as the operator clicks a slide, clears the text
// and looks ahead at another song, and steps and clears by keyboard; then the song list shared through the real clipboard, songs
// reordered, duplicated and deleted, the schedule closed from the title bar and deleted.
// The backend is a `hinova-server` of the test's own; the broadcast link is the program's own on
// 47800, which must be free.
import { execFileSync } from 'node:child_process';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { By, Key, Origin, until, type WebDriver } from 'selenium-webdriver';
import { startBackend, type Backend } from '../contract/support/backend';
import { startDesktopApp, type DesktopApp } from './harness';
import { button, css, registerOperator, seedSchedule } from './operator';
import { inControl, openFirstOutput, poll, readIn } from './outputsSupport';

const ESTADO = 'http://127.0.0.1:47800/estado';
const SONGS = [
  { id: 1, title: 'Hino da Manhã', artist: 'Coral', slides: ['Primeira estrofe', 'Segunda estrofe'] },
  { id: 2, title: 'Hino da Tarde', artist: 'Coral', slides: ['Outra canção'] },
];

const dialogNamed = (name: string) => `//*[@role="dialog"][.//h2[normalize-space(.)="${name}"]]`;

interface BroadcastAnswer {
  status: number;
  version: number;
  content?: string;
}

async function broadcast(version: number): Promise<BroadcastAnswer> {
  const answer = await fetch(`${ESTADO}?v=${version}`);
  if (answer.status !== 200) return { status: answer.status, version };
  const state = (await answer.json()) as { data: { content?: string } };
  return { status: 200, version: Number(answer.headers.get('x-hinova-version')), content: state.data.content };
}

describe('the live control screen in the desktop program', () => {
  let backend: Backend;
  let app: DesktopApp;
  let driver: WebDriver;
  let output: string;
  /** The broadcast version last received. */
  let seen = 0;

  /** The slide text on the output window (its layout's other layers, title and logo, aside). */
  const outputText = () => readIn<string>(driver, output, 'return document.querySelector("[data-testid=aspect-box] [data-slide-text]")?.innerText.trim() ?? ""');
  const outputShows = (text: string) => poll(async () => ((await outputText()) === text ? true : undefined), `"${text}" na saída`);
  /** Waits for the next published state and checks its content. */
  async function nextBroadcast(content: string): Promise<void> {
    const answer = await poll(async () => {
      const got = await broadcast(seen);
      return got.status === 200 ? got : undefined;
    }, 'um novo estado no link');
    expect(answer.content).toBe(content);
    seen = answer.version;
  }

  beforeAll(async () => {
    backend = await startBackend();
    app = await startDesktopApp({ env: { HINOVA_BACKEND_URL: backend.url, HINOVA_BACKEND_ANON_KEY: backend.anonKey } });
    driver = app.driver;
    await registerOperator(driver, 'tela');
    await seedSchedule(driver, 'Culto de Domingo', SONGS);
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await backend?.stop();
  });

  it('starts the broadcast link from the outputs panel and copies its address', async () => {
    await (await button(driver, 'SAÍDAS')).click();
    await (await driver.wait(until.elementLocated(By.xpath('//button[.//span[text()="Link para OBS"]]')), 10_000)).click();
    await driver.wait(async () => (await (await css(driver, '[data-testid="broadcast-link"]')).getAttribute('value')) === 'http://localhost:47800/saida', 10_000);
    await (await button(driver, 'Copiar')).click();
    await button(driver, 'Copiado');
    // Publishing began with the port: the first state is there, nothing on the air yet.
    await nextBroadcast('');
    await (await button(driver, 'Fechar', dialogNamed('Link para OBS'))).click();
  });

  it('opens a schedule, and a slide click, "Texto" and another song reach the output window and the link as they should', async () => {
    await (await button(driver, 'Abrir ou importar')).click();
    await (await css(driver, '[data-testid="schedule-row"] button')).click();
    await css(driver, '[data-testid="live-screen"]');
    expect(await (await css(driver, '[data-testid="schedule-name"]')).getAttribute('textContent')).toBe('Culto de Domingo');

    output = await openFirstOutput(driver);

    await (await css(driver, '[data-testid="filmstrip-slide"][data-slide-index="1"]')).click();
    await outputShows('Segunda estrofe');
    await nextBroadcast('Segunda estrofe');

    // Found again at each press: a handle kept across the steps may outlive its node.
    const texto = async () => (await button(driver, 'Texto', '//*[@data-testid="live-panel"]')).click();
    await texto();
    await outputShows('');
    await nextBroadcast('');
    await texto();
    await outputShows('Segunda estrofe');
    await nextBroadcast('Segunda estrofe');

    await (await css(driver, '[data-testid="song-row"][data-item-id="2"] button')).click();
    await driver.wait(async () => (await driver.executeScript('return window.__hinovaStore.getState().state.library.selectedItemId')) === 2, 5000);
    await new Promise((r) => setTimeout(r, 1000));
    expect(await outputText()).toBe('Segunda estrofe');
    expect((await broadcast(seen)).status).toBe(204);
  });

  it('steps the slide on the air with the arrows and hides the text with F1; typed in a search box, the same keys change nothing and Escape still closes', async () => {
    const press = (key: string) => driver.actions().sendKeys(key).perform();
    await (await css(driver, '[data-testid="song-row"][data-item-id="1"] button')).click();
    // The slide already on the air: the steps start from it and end on it for the next test.
    await (await css(driver, '[data-testid="filmstrip-slide"][data-slide-index="1"]')).click();
    await press(Key.ARROW_LEFT);
    await outputShows('Primeira estrofe');
    await nextBroadcast('Primeira estrofe');
    await press(Key.ARROW_RIGHT);
    await outputShows('Segunda estrofe');
    await nextBroadcast('Segunda estrofe');
    await press(Key.F1);
    await outputShows('');
    await nextBroadcast('');
    await press(Key.F1);
    await outputShows('Segunda estrofe');
    await nextBroadcast('Segunda estrofe');

    await (await button(driver, 'Adicionar Música')).click();
    const search = await css(driver, 'input[placeholder="Pesquisar na web (título, artista ou letra)..."]');
    await search.click();
    await press(Key.ARROW_RIGHT);
    await press(Key.F1);
    await new Promise((r) => setTimeout(r, 1000));
    expect(await outputText()).toBe('Segunda estrofe');
    expect((await broadcast(seen)).status).toBe(204);
    expect(await driver.executeScript('return window.__hinovaOutputs.state().output.clearText')).toBe(false);
    await press(Key.ESCAPE);
    await driver.wait(async () => (await driver.findElements(By.css('[role="dialog"]'))).length === 0, 5000, 'o diálogo fechado por Escape');
  });

  it('"Compartilhar Programação" puts the song list on the clipboard and says so; Enter closes the notice', async () => {
    await (await button(driver, 'Compartilhar Programação')).click();
    await driver.wait(until.elementLocated(By.xpath(dialogNamed('REPERTÓRIO COPIADO'))), 5000);
    await driver.actions().sendKeys(Key.ENTER).perform();
    await driver.wait(async () => (await driver.findElements(By.xpath(dialogNamed('REPERTÓRIO COPIADO')))).length === 0, 5000);

    // Read back through the program's own paste.
    await driver.executeScript(`
      const field = document.createElement('textarea');
      field.id = 'colar';
      field.style.cssText = 'position:fixed;top:60px;left:320px;z-index:5000';
      document.body.append(field);`);
    const field = await driver.findElement(By.id('colar'));
    await field.click();
    await field.sendKeys(Key.chord(Key.CONTROL, 'v'));
    await driver.wait(async () => (await field.getAttribute('value')) !== '', 5000);
    expect(await field.getAttribute('value')).toBe('• Hino da Manhã - Coral\n• Hino da Tarde - Coral');
  });

  const songOrder = () => driver.executeScript('return window.__hinovaStore.getState().state.library.workingItems.map((item) => item.id)') as Promise<number[]>;

  it('reorders the songs by their handles, with the keyboard and with the mouse', async () => {
    const handle = (id: number) => css(driver, `[data-testid="song-row"][data-item-id="${id}"] button[aria-label="Arrastar para reordenar"]`);
    // The drag measures the rows in the frames after it starts: each step waits a little for it.
    const settle = () => new Promise((r) => setTimeout(r, 200));
    await (await handle(1)).sendKeys(Key.SPACE);
    await settle();
    await driver.actions().sendKeys(Key.ARROW_DOWN).perform();
    await settle();
    await driver.actions().sendKeys(Key.SPACE).perform();
    await driver.wait(async () => (await songOrder()).join() === '2,1', 5000, 'a ordem depois do teclado');

    // Points taken before the drag: once it starts, the other rows slide out of its way.
    const [from, to] = (await driver.executeScript(`
      const centre = (element) => { const r = element.getBoundingClientRect(); return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) }; };
      return [centre(document.querySelector('[data-testid="song-row"][data-item-id="1"] button[aria-label="Arrastar para reordenar"]')),
              centre(document.querySelector('[data-testid="song-row"][data-item-id="2"]'))];`)) as { x: number; y: number }[];
    // The toolkit may send a move of its own from where the real X pointer rests (when a tooltip
    // shows, for one): the pointer rests where the drag ends, so such a move agrees with it.
    const window = await inControl<{ x: number; y: number }>(driver, "return window.__HINOVA__.call('window', 'innerPosition')");
    execFileSync('xdotool', ['mousemove', String(window.x + from.x), String(window.y + to.y - 4)]);
    // The engine sends one pointer move per step: the first starts the drag, the second carries it.
    await driver
      .actions()
      .move({ origin: Origin.VIEWPORT, ...from })
      .press()
      .move({ origin: Origin.VIEWPORT, x: from.x, y: from.y - 10 })
      .pause(100)
      .move({ origin: Origin.VIEWPORT, x: from.x, y: to.y - 4 })
      .pause(200)
      .release()
      .perform();
    await driver.wait(async () => (await songOrder()).join() === '1,2', 5000, 'a ordem depois do mouse');
  });

  it('a song\'s menu duplicates it, and deletes the copy after "EXCLUIR" in "Excluir Música"', async () => {
    const menuOf = async (id: number) => (await css(driver, `[data-testid="song-row"][data-item-id="${id}"] button[aria-label="Opções da música"]`)).click();
    const entry = async (name: string) => (await driver.wait(until.elementLocated(By.xpath(`//*[@role="menuitem"][.//span[text()="${name}"]]`)), 5000)).click();
    await menuOf(1);
    await entry('Duplicar');
    await driver.wait(async () => (await songOrder()).length === 3, 5000);
    const copy = (await songOrder())[2];
    const title = await (await css(driver, `[data-testid="song-row"][data-item-id="${copy}"]`)).getAttribute('textContent');
    expect(title).toContain('Hino da Manhã (Cópia)');
    expect(await driver.executeScript('return window.__hinovaStore.getState().state.library.songs.map((song) => song.id)')).toContain(copy);

    await menuOf(copy);
    await entry('Deletar da Lista');
    const question = await driver.wait(until.elementLocated(By.xpath(dialogNamed('Excluir Música'))), 5000);
    expect(await question.getAttribute('textContent')).toContain('Deseja realmente excluir a música "Hino da Manhã (Cópia)" da programação?');
    await (await button(driver, 'EXCLUIR', dialogNamed('Excluir Música'))).click();
    await driver.wait(async () => (await songOrder()).join() === '1,2', 5000);
  });

  it('"Fechar Programação" in the title bar returns to the welcome area and leaves the output as it was', async () => {
    await (await driver.findElement(By.xpath('//*[@role="menuitem" and normalize-space(.)="Arquivo"]'))).click();
    await (await driver.wait(until.elementLocated(By.xpath('//*[@role="menuitem"][.//span[text()="Fechar Programação"]]')), 5000)).click();
    await css(driver, '[data-testid="welcome-area"]');
    expect(await outputText()).toBe('Segunda estrofe');
  });

  it('deletes a schedule from "Abrir Programação" after the question; Escape first closes the question alone', async () => {
    await (await button(driver, 'Abrir ou importar')).click();
    const askToDelete = async () => {
      await driver.actions().move({ origin: await css(driver, '[data-testid="schedule-row"]') }).perform();
      // The welcome screen's cards behind the dialog carry the same button.
      await (await button(driver, 'Excluir programação', dialogNamed('Abrir Programação'))).click();
      return driver.wait(until.elementLocated(By.xpath(dialogNamed('Excluir Programação'))), 5000);
    };
    const question = await askToDelete();
    expect(await question.getAttribute('textContent')).toContain('Deseja realmente excluir a programação "Culto de Domingo"? Esta ação não poderá ser desfeita.');
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    await driver.wait(async () => (await driver.findElements(By.xpath(dialogNamed('Excluir Programação')))).length === 0, 5000);
    expect(await driver.findElements(By.xpath(dialogNamed('Abrir Programação')))).toHaveLength(1);

    await askToDelete();
    await (await button(driver, 'EXCLUIR', dialogNamed('Excluir Programação'))).click();
    await driver.wait(until.elementLocated(By.xpath('//p[text()="Nenhuma programação salva."]')), 5000);
    await (await button(driver, 'FECHAR')).click();
    expect(await driver.executeScript('return window.__hinovaStore.getState().state.library.schedules.length')).toBe(0);
  });
});
