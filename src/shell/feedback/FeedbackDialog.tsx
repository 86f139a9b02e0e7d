// "Enviar Feedback": the operator's name, contact address, church and message, handed to the
// operator's mail program addressed to support. The program itself sends nothing.
import { useId, useState, type FormEvent } from 'react';
import { serviceAddresses } from '../../data/serviceAddresses';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { TextArea, TextField } from '../../lib/ui/TextField';
import { openExternal } from '../../platform/openExternal';
import { feedbackMailLink, type FeedbackFields } from './feedbackMail';

const EMPTY: FeedbackFields = { name: '', email: '', church: '', message: '' };

type FieldErrors = Partial<Record<keyof FeedbackFields, string>>;

const REQUIRED = 'Campo obrigatório';
const LOOKS_LIKE_EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

// Checked here rather than by the web view, whose own messages are not in Portuguese everywhere.
function fieldErrors({ name, email, message }: FeedbackFields): FieldErrors {
  const errors: FieldErrors = {};
  if (!name.trim()) errors.name = REQUIRED;
  if (!email.trim()) errors.email = REQUIRED;
  else if (!LOOKS_LIKE_EMAIL.test(email.trim())) errors.email = 'E-mail inválido';
  if (!message.trim()) errors.message = REQUIRED;
  return errors;
}

export function FeedbackDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const [fields, setFields] = useState(EMPTY);
  const [triedToSend, setTriedToSend] = useState(false);
  const formId = useId();
  const errors = triedToSend ? fieldErrors(fields) : {};
  const field = (key: keyof FeedbackFields) => ({
    value: fields[key],
    error: errors[key],
    onChange: (event: { target: { value: string } }) => setFields((current) => ({ ...current, [key]: event.target.value })),
  });

  const send = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    setTriedToSend(true);
    if (Object.keys(fieldErrors(fields)).length > 0) return;
    const { supportEmail } = await serviceAddresses();
    await openExternal(feedbackMailLink(supportEmail, fields));
    setFields(EMPTY);
    setTriedToSend(false);
    onClose();
  };

  return (
    <Dialog
      open={open}
      onClose={onClose}
      escapeRank="feedback"
      title="Enviar Feedback"
      icon="chat_bubble"
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            Cancelar
          </Button>
          <Button variant="primary" icon="send" type="submit" form={formId}>
            Enviar
          </Button>
        </>
      }
    >
      <form id={formId} noValidate onSubmit={(event) => void send(event)} className="flex flex-col gap-3">
        <TextField label="Seu Nome" required placeholder="Digite seu nome" {...field('name')} />
        <TextField label="E-mail de Contato" type="email" required placeholder="voce@exemplo.com" {...field('email')} />
        <TextField label="Igreja / Congregação" placeholder="Nome da sua igreja" {...field('church')} />
        <TextArea label="Mensagem ou Sugestão" required placeholder="Descreva suas ideias, bugs ou feedback..." {...field('message')} />
      </form>
    </Dialog>
  );
}
