import { act, fireEvent, render, screen } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BROADCAST_START_FAILED, BroadcastLinkDialog } from './BroadcastLinkDialog';
import { stubClipboard } from '../../test/stubClipboard';

const field = () => screen.getByTestId('broadcast-link') as HTMLInputElement;
const copyButton = () => screen.getByRole('button', { name: /^(Copiar|Copiado)$/ });
const settle = () => act(() => vi.advanceTimersByTimeAsync(0));

describe('"Link para OBS"', () => {
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it('shows "Iniciando..." until the link runs, hands the port on, and reads "Copiado" for 1.5 s once the clipboard took the address', async () => {
    let answer: (port: number) => void = () => {};
    const onStarted = vi.fn();
    const writeText = stubClipboard(() => Promise.resolve());
    render(<BroadcastLinkDialog open onClose={() => {}} start={() => new Promise((resolve) => (answer = resolve))} onStarted={onStarted} />);
    expect(field().value).toBe('Iniciando...');
    expect(copyButton()).toHaveProperty('disabled', true);

    answer(47800);
    await settle();
    expect(field().value).toBe('http://localhost:47800/saida');
    expect(onStarted).toHaveBeenCalledExactlyOnceWith(47800);

    fireEvent.click(copyButton());
    await settle();
    expect(writeText).toHaveBeenCalledExactlyOnceWith('http://localhost:47800/saida');
    expect(copyButton().textContent).toContain('Copiado');
    await act(() => vi.advanceTimersByTimeAsync(1499));
    expect(copyButton().textContent).toContain('Copiado');
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(copyButton().textContent).toContain('Copiar');
  });

  it('a refused copy never reads "Copiado" and is logged', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    stubClipboard(() => Promise.reject(new DOMException('not allowed', 'NotAllowedError')));
    render(<BroadcastLinkDialog open onClose={() => {}} start={() => Promise.resolve(47800)} onStarted={() => {}} />);
    await settle();
    fireEvent.click(copyButton());
    await settle();
    expect(copyButton().textContent).toContain('Copiar');
    expect(errors).toHaveBeenCalledWith('Erro ao copiar para a área de transferência:', expect.any(DOMException));
  });

  it('a link that cannot start shows the red text in place of the field, and the next opening tries again', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const start = vi.fn(() => Promise.reject(new Error('Address already in use')));
    const onStarted = vi.fn();
    const dialog = (open: boolean) => <BroadcastLinkDialog open={open} onClose={() => {}} start={start} onStarted={onStarted} />;
    const { rerender } = render(dialog(true));
    await settle();
    expect(screen.getByTestId('broadcast-link-error').textContent).toBe(BROADCAST_START_FAILED);
    expect(screen.queryByTestId('broadcast-link')).toBeNull();

    rerender(dialog(false));
    rerender(dialog(true));
    await settle();
    expect(start).toHaveBeenCalledTimes(2);
    expect(onStarted).not.toHaveBeenCalled();
  });
});
