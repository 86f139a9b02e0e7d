import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BibleSearchDialog, type BibleSearchDialogProps } from './BibleSearchDialog';

afterEach(() => vi.restoreAllMocks());

function renderDialog(onAddPassage: BibleSearchDialogProps['onAddPassage'] = async () => undefined) {
  const props = { version: 'por_blj', onClose: vi.fn(), onAddPassage: vi.fn(onAddPassage) };
  const view = render(<BibleSearchDialog open {...props} />);
  const dialog = () => within(screen.getByRole('dialog'));
  return { ...view, props, dialog, reopen: (open: boolean) => view.rerender(<BibleSearchDialog open={open} {...props} />) };
}

const search = (dialog: ReturnType<typeof within>, text: string) =>
  fireEvent.change(dialog.getByPlaceholderText('Pesquisar livro ou digite ex: João 3:16 ou Sl 23...'), { target: { value: text } });

describe('Bible search dialog', () => {
  it('walks book, chapter and verse, goes back by the step bar and "Voltar", and opens afresh', () => {
    const { dialog, reopen } = renderDialog();
    expect(screen.getByRole('dialog').querySelector('h2')?.textContent).toBe('Pesquisar Bíblia · POR_BLJ');
    search(dialog(), 'salmo');
    fireEvent.click(dialog().getByText('Salmos'));
    // Text queries: role queries over a grid of 150 buttons take seconds in jsdom.
    const heading = () => screen.getByRole('dialog').querySelector('h3')?.textContent;
    expect(heading()).toBe('Selecione o Capítulo de Salmos (150 caps)');
    fireEvent.click(dialog().getByText('119'));
    expect(heading()).toBe('Selecione o Versículo Inicial de Salmos 119 (176 versos)');
    const grid = screen.getByRole('dialog').querySelector('h3')!.parentElement!;
    expect(grid.querySelectorAll('button')).toHaveLength(176);
    const steps = screen.getByRole('navigation', { name: 'Etapas' });
    expect(steps.querySelector('[aria-current="step"]')?.textContent).toBe('Cap. 119');

    fireEvent.click(within(steps).getByText('Salmos'));
    expect(heading()).toBe('Selecione o Capítulo de Salmos (150 caps)');
    fireEvent.click(dialog().getByText('Voltar'));
    expect((dialog().getByPlaceholderText(/Pesquisar livro/) as HTMLInputElement).value).toBe('salmo');

    reopen(false);
    reopen(true);
    expect((dialog().getByPlaceholderText(/Pesquisar livro/) as HTMLInputElement).value).toBe('');
    expect(dialog().queryByRole('button', { name: 'Voltar' })).toBeNull();
  });

  it('shows "Nenhum livro encontrado" and no quick button for text that names no book', () => {
    const { dialog } = renderDialog();
    search(dialog(), 'xyz 3');
    expect(dialog().getByText('Nenhum livro encontrado')).toBeTruthy();
    expect(dialog().queryByRole('button', { name: /^Ir direto para/ })).toBeNull();
    search(dialog(), 'João 30');
    expect(dialog().queryByRole('button', { name: /^Ir direto para/ })).toBeNull();
    expect(dialog().getByRole('button', { name: 'JO João' })).toBeTruthy();
  });

  it.each([
    ['quick', 'Erro ao carregar versículo direto:'],
    ['grid', 'Erro ao buscar capítulo da Bíblia:'],
  ])('logs a failed %s choice and stays usable', async (origin, message) => {
    const failure = new Error('quebrou');
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { dialog, props } = renderDialog(async () => {
      throw failure;
    });
    search(dialog(), 'jo 3:16');
    await act(async () => fireEvent.click(dialog().getByText('Ir direto para João 3:16')));
    if (origin === 'grid') await act(async () => fireEvent.click(dialog().getByText('2')));
    expect(props.onAddPassage).toHaveBeenLastCalledWith(expect.objectContaining({ chapter: 3, verse: origin === 'grid' ? 2 : 16 }), origin);
    expect(log).toHaveBeenLastCalledWith(message, failure);
    expect(dialog().queryByRole('status')).toBeNull();
    expect((dialog().getByText('17') as HTMLButtonElement).disabled).toBe(false);
  });
});
