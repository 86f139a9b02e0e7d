import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { resetServiceAddresses } from '../../data/serviceAddresses';
import { FeedbackDialog } from './FeedbackDialog';

describe('feedback dialog', () => {
  afterEach(() => {
    delete window.__HINOVA__;
    resetServiceAddresses();
  });

  it('sends nothing until the required fields are filled, then opens the mail link in the shell and closes', async () => {
    const invoke = vi.fn(() => Promise.resolve(null));
    window.__HINOVA__ = { windowLabel: 'main', invoke, call: vi.fn(() => Promise.resolve({})), listen: vi.fn(() => () => {}) };
    const onClose = vi.fn();
    render(<FeedbackDialog open onClose={onClose} />);
    const send = screen.getByRole('button', { name: 'Enviar' });

    fireEvent.change(screen.getByLabelText('Seu Nome'), { target: { value: 'Ana' } });
    fireEvent.change(screen.getByLabelText('E-mail de Contato'), { target: { value: 'ana@igreja' } });
    fireEvent.click(send);
    expect(await screen.findByText('E-mail inválido')).toBeTruthy();
    expect(screen.getByText('Campo obrigatório')).toBeTruthy();
    fireEvent.change(screen.getByLabelText('E-mail de Contato'), { target: { value: 'ana@igreja.org' } });
    fireEvent.change(screen.getByLabelText('Mensagem ou Sugestão'), { target: { value: '   ' } });
    fireEvent.click(send);
    await new Promise((r) => setTimeout(r, 50));
    expect(invoke).not.toHaveBeenCalled();

    fireEvent.change(screen.getByLabelText('Mensagem ou Sugestão'), { target: { value: 'Louvor & adoração?\nObrigada' } });
    fireEvent.click(send);
    await waitFor(() => expect(onClose).toHaveBeenCalledOnce());
    expect(invoke).toHaveBeenCalledExactlyOnceWith('open_url', { url: expect.stringMatching(/^mailto:suporte@hinovapro\.com\.br\?subject=/) });
    const body = new URL((invoke.mock.calls[0] as unknown as [string, { url: string }])[1].url).searchParams.get('body');
    expect(body).toBe('Nome: Ana\r\nE-mail: ana@igreja.org\r\nIgreja: \r\n\r\nMensagem:\r\nLouvor & adoração?\nObrigada');
  });
});
