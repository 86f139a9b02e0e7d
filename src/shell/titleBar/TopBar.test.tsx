import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { StrictMode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HinovaBridge } from '../../platform/bridge';
import { noUpdate, type UpdateInfo } from '../../lib/versionCheck';
import type { Schedule } from '../../model/records';
import { TopBar, type TopBarProps } from './TopBar';

const never = () => new Promise<UpdateInfo>(() => {});

function renderBar(props: Partial<TopBarProps> = {}) {
  const ops = {
    onNewProjection: vi.fn(),
    onSaveSchedule: vi.fn(),
    onFeedbackClick: vi.fn(),
    onHelpClick: vi.fn(),
    onChangelogClick: vi.fn(),
    onMySetlists: vi.fn(),
  };
  render(
    <TopBar
      hasSession
      userEmail="ana@igreja.org"
      activeSchedule={null}
      hasUnseenChangelog={false}
      checkForUpdate={never}
      {...ops}
      {...props}
    />,
  );
  return ops;
}

// Radix opens menus on a primary-button pointer press, not on click.
const press = (element: Element) => fireEvent.pointerDown(element, { button: 0, ctrlKey: false, pointerType: 'mouse' });
const title = (name: string) => screen.getByRole('menuitem', { name });
const openMenu = () => screen.queryByRole('menu');

describe('title bar menus', () => {
  beforeEach(() => {
    window.innerWidth = 1280;
  });

  it('opens on a press, switches on hover while open, closes on a second press or a press outside', async () => {
    renderBar();
    press(title('Arquivo'));
    expect(within(openMenu()!).getByRole('menuitem', { name: /Nova Programação/ })).toBeTruthy();

    fireEvent.pointerEnter(title('Setlist'));
    await waitFor(() => expect(within(openMenu()!).getByRole('menuitem', { name: 'Minhas Setlists' })).toBeTruthy());
    expect(screen.getAllByRole('menu')).toHaveLength(1);

    press(title('Setlist'));
    await waitFor(() => expect(openMenu()).toBeNull());

    // Hovering with every menu closed opens nothing.
    fireEvent.pointerEnter(title('Temas'));
    expect(openMenu()).toBeNull();

    press(title('Temas'));
    expect(openMenu()).not.toBeNull();
    // The menu listens for outside presses from the next tick on.
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    press(document.body);
    await waitFor(() => expect(openMenu()).toBeNull());
  }, 20_000);

  it('raises the entry operation; "Salvar" waits for an open schedule; missing operations stay inert', async () => {
    const ops = renderBar();
    press(title('Arquivo'));
    const menu = within(openMenu()!);
    expect(menu.getByRole('menuitem', { name: 'SalvarCtrl+S' }).hasAttribute('data-disabled')).toBe(true);
    expect(menu.getByRole('menuitem', { name: 'Salvar como...' }).hasAttribute('data-disabled')).toBe(true);
    expect(menu.getByRole('menuitem', { name: 'Abrir...' }).hasAttribute('data-disabled')).toBe(true);
    fireEvent.click(menu.getByRole('menuitem', { name: 'SalvarCtrl+S' }));
    expect(ops.onSaveSchedule).not.toHaveBeenCalled();

    fireEvent.click(menu.getByRole('menuitem', { name: 'Enviar Feedback' }));
    expect(ops.onFeedbackClick).toHaveBeenCalledOnce();
    await waitFor(() => expect(openMenu()).toBeNull());

    press(title('Ajuda'));
    fireEvent.click(within(openMenu()!).getByRole('menuitem', { name: 'Sobre o Hinova' }));
    expect(ops.onHelpClick).toHaveBeenCalledExactlyOnceWith('about');
  });

  it('enables saving with an open schedule and marks unseen change notes', () => {
    const ops = renderBar({ activeSchedule: { id: 's1' } as Schedule, hasUnseenChangelog: true });
    expect(within(title('Ajuda')).getByTestId('menu-dot')).toBeTruthy();
    press(title('Arquivo'));
    fireEvent.click(within(openMenu()!).getByRole('menuitem', { name: 'SalvarCtrl+S' }));
    expect(ops.onSaveSchedule).toHaveBeenCalledOnce();
    press(title('Ajuda'));
    expect(within(openMenu()!).getByRole('menuitem', { name: 'ChangelogNovo' })).toBeTruthy();
  });

  it('shows only the icon without a session', () => {
    renderBar({ hasSession: false });
    const bar = screen.getByTestId('top-bar');
    expect(within(bar).getByRole('img', { name: 'HinovaPro' })).toBeTruthy();
    expect(within(bar).queryAllByRole('button')).toHaveLength(0);
    expect(within(bar).queryAllByRole('menuitem')).toHaveLength(0);
  });

  it('folds the menus into "Mais Opções" on a narrow window', async () => {
    renderBar();
    act(() => {
      window.innerWidth = 700;
      window.dispatchEvent(new Event('resize'));
    });
    expect(screen.queryByRole('menuitem', { name: 'Arquivo' })).toBeNull();
    press(screen.getByRole('button', { name: 'Mais Opções' }));
    const menu = within(openMenu()!);
    expect(menu.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      'Nova Programação',
      'Abrir Programação',
      'Nova Setlist',
      'Minhas Setlists',
      'Instruções',
      'Enviar Feedback',
    ]);
    expect(menu.getByText('Programação')).toBeTruthy();
    expect(menu.getByText('Outros')).toBeTruthy();
  });
});

describe('update notice in the bar', () => {
  it('asks once when the bar mounts, also under StrictMode', async () => {
    const check = vi.fn(never);
    render(
      <StrictMode>
        <TopBar hasSession userEmail={null} activeSchedule={null} hasUnseenChangelog={false} checkForUpdate={check} />
      </StrictMode>,
    );
    await act(() => Promise.resolve());
    expect(check).toHaveBeenCalledTimes(1);
  });

  it('checks once even when the window gains focus often, and keeps a notice the next check does not repeat', async () => {
    let now = 1_000_000;
    vi.spyOn(Date, 'now').mockImplementation(() => now);
    const found: UpdateInfo = { ...noUpdate('https://site.test'), hasUpdate: true, latestVersion: '0.5.0' };
    const check = vi.fn<() => Promise<UpdateInfo>>().mockResolvedValueOnce(found).mockResolvedValue(noUpdate('https://site.test'));
    renderBar({ checkForUpdate: check });
    expect(await screen.findByRole('button', { name: 'v0.5.0 disponível' })).toBeTruthy();
    for (let i = 0; i < 10; i++) {
      now += 5_000;
      act(() => void window.dispatchEvent(new Event('focus')));
    }
    expect(check).toHaveBeenCalledTimes(1);
    now += 60_000;
    await act(async () => void window.dispatchEvent(new Event('focus')));
    expect(check).toHaveBeenCalledTimes(2);
    expect(screen.getByRole('button', { name: 'v0.5.0 disponível' })).toBeTruthy();
    vi.restoreAllMocks();
  });
});

describe('window buttons', () => {
  let maximized: boolean;
  let failing: string | null;
  let calls: string[];

  beforeEach(() => {
    maximized = false;
    failing = null;
    calls = [];
    const bridge: HinovaBridge = {
      windowLabel: 'main',
      invoke: vi.fn(),
      listen: vi.fn(() => () => {}),
      call: vi.fn(async (_service: string, operation: string) => {
        calls.push(operation);
        if (operation === failing) throw new Error('janela indisponível');
        return operation === 'isMaximized' ? maximized : null;
      }),
    };
    window.__HINOVA__ = bridge;
  });
  afterEach(() => {
    delete window.__HINOVA__;
    vi.restoreAllMocks();
  });

  it('shows "Restaurar" while maximised, following the window after each resize', async () => {
    maximized = true;
    renderBar({ hasSession: false });
    expect(await screen.findByRole('button', { name: 'Restaurar' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Restaurar' }));
    expect(calls).toContain('toggleMaximize');

    maximized = false;
    act(() => void window.dispatchEvent(new Event('resize')));
    expect(await screen.findByRole('button', { name: 'Maximizar' })).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Minimizar' }));
    fireEvent.click(screen.getByRole('button', { name: 'Fechar' }));
    expect(calls.filter((operation) => operation !== 'isMaximized')).toEqual(['toggleMaximize', 'minimize', 'close']);
  });

  it('only warns when a window operation fails', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    renderBar({ hasSession: false });
    await screen.findByRole('button', { name: 'Maximizar' });
    failing = 'toggleMaximize';
    fireEvent.click(screen.getByRole('button', { name: 'Maximizar' }));
    await waitFor(() => expect(warn).toHaveBeenCalledWith('Erro ao maximizar janela:', expect.any(Error)));
    failing = 'isMaximized';
    act(() => void window.dispatchEvent(new Event('resize')));
    await waitFor(() => expect(warn).toHaveBeenCalledWith('Erro ao verificar maximização:', expect.any(Error)));
    expect(screen.getByRole('button', { name: 'Maximizar' })).toBeTruthy();
  });
});
