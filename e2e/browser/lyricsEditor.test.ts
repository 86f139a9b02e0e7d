import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { seedSchedule } from './seedSchedule';

// The lyrics editor in Chromium, signed in on a backend of the test's own with a schedule of one
// song: blocks split, grouped and joined, the text mode with its markers, the save reaching the
// slide views with their section colours, the question before discarding, and the edit read
// back from this computer's store after a reload with the backend stopped.
const SONG = {
  id: 1_700_000_000_201,
  title: 'Rocha Eterna',
  artist: 'Coral',
  slides: ['Rocha Eterna\nCoral', 'um\ndois\ntrês', 'quatro', 'cinco'],
};
const SCHEDULE_ID = '8d1c7a52-5a3e-4c1b-9b0e-0c7f0d3a2b11';

describe('lyrics editor', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let page: Page;

  const editor = () => page.getByRole('dialog', { name: /^Editar Letra: / });
  const block = (n: number) => editor().getByTestId('lyrics-block').nth(n - 1);
  const blockTexts = () => editor().getByRole('textbox', { name: /^Texto do bloco/ }).evaluateAll((boxes) => boxes.map((box) => (box as HTMLTextAreaElement).value));
  const openSchedule = () =>
    page.evaluate((id) => window.__hinovaStore!.getState().actions.live.openSchedule(id), SCHEDULE_ID);

  beforeAll(async () => {
    [rig, backend] = await Promise.all([startBrowserRig(), startBackend()]);
    page = await rig.browser.newPage({ viewport: { width: 1280, height: 900 } });
    await page.goto(appAddress(rig.origin, backend));
    await signUpLoaded(page, `editor.${process.pid}@igreja.test`);
    await seedSchedule(page, { id: SCHEDULE_ID, name: 'Culto de domingo', date: '2026-12-13', songs: [SONG] });
    await page.getByTestId('slide-views').waitFor();
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop()]);
  });

  it('blocks: split at the caret, group "Refrão", join', async () => {
    await page.getByRole('button', { name: 'EDITAR LETRA' }).click();
    await editor().waitFor();
    expect(await blockTexts()).toEqual(['um\ndois\ntrês', 'quatro', 'cinco']);

    const first = block(1).getByRole('textbox');
    await first.click();
    await page.keyboard.press('Control+Home');
    await page.keyboard.press('ArrowDown');
    await block(1).getByRole('button', { name: 'Dividir no cursor (a linha do cursor começa um novo slide)' }).click();
    expect(await blockTexts()).toEqual(['um', 'dois\ntrês', 'quatro', 'cinco']);

    await block(2).getByRole('combobox', { name: 'Grupo do bloco 2' }).selectOption('Refrão');
    await block(3).getByRole('button', { name: 'Juntar com o próximo' }).click();
    expect(await blockTexts()).toEqual(['um', 'dois\ntrês', 'quatro\ncinco']);
    expect(await block(3).getByTestId('inherited-group').innerText()).toBe('Refrão');
    expect(await block(3).getByText('2 linhas').isVisible()).toBe(true);
  });

  it('text: the same lyrics with "[Refrão]", and a preset marks the block under the caret', async () => {
    await editor().getByRole('button', { name: 'Texto', exact: true }).click();
    const text = editor().getByRole('textbox', { name: 'Letra', exact: true });
    expect(await text.inputValue()).toBe('um\n\n[Refrão]\ndois\ntrês\n\nquatro\ncinco');
    await text.evaluate((box: HTMLTextAreaElement) => {
      box.focus();
      box.setSelectionRange(box.value.indexOf('cinco'), box.value.indexOf('cinco'));
    });
    await editor().getByRole('button', { name: 'Ponte', exact: true }).click();
    expect(await text.inputValue()).toBe('um\n\n[Refrão]\ndois\ntrês\n\n[Ponte]\nquatro\ncinco');
    expect(await text.evaluate((box: HTMLTextAreaElement) => [document.activeElement === box, box.selectionStart === box.value.indexOf('quatro')])).toEqual([true, true]);
  });

  it('the save shows the new slides and the section colours in the slide views', async () => {
    await editor().getByRole('button', { name: 'SALVAR ALTERAÇÕES' }).click();
    await editor().waitFor({ state: 'detached' });
    const slides = page.getByTestId('filmstrip-slide');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid=filmstrip-slide]').length === 3);
    expect(await slides.nth(1).innerText()).toContain('dois');
    const chips = page.getByTestId('group-chip');
    expect(await chips.allInnerTexts()).toEqual(['1\nRefrão', '2\nPonte']);
    const colours = await chips.evaluateAll((all) => all.map((chip) => getComputedStyle(chip).borderColor));
    expect(colours).toEqual(['rgb(249, 115, 22)', 'rgb(34, 197, 94)']);
  });

  it('Escape with a change asks before discarding it', async () => {
    await page.getByRole('button', { name: 'EDITAR LETRA' }).click();
    await editor().getByRole('textbox', { name: 'Tom' }).fill('G');
    const questions: string[] = [];
    page.once('dialog', (box) => {
      questions.push(box.message());
      void box.dismiss();
    });
    await page.keyboard.press('Escape');
    await expect.poll(() => questions).toEqual(['Descartar as alterações não salvas?']);
    expect(await editor().isVisible()).toBe(true);

    page.once('dialog', (box) => void box.accept());
    await page.keyboard.press('Escape');
    await editor().waitFor({ state: 'detached' });
  });

  it('after a reload with the backend stopped, the edit is still there', async () => {
    await page.evaluate(() => window.__hinovaStore!.getState().actions.library.idle());
    await backend.stop();
    await page.reload();
    await page.waitForFunction(() => window.__hinovaStore?.getState().state.library.loaded === true, undefined, { timeout: 20_000 });
    await openSchedule();
    await page.getByTestId('slide-views').waitFor();
    await page.waitForFunction(() => document.querySelectorAll('[data-testid=filmstrip-slide]').length === 3);
    expect(await page.getByTestId('group-chip').allInnerTexts()).toEqual(['1\nRefrão', '2\nPonte']);
  });
});
