// The host's second listener for the phone remote on the local network (the embedded backend
// itself stays on loopback). The host answers "startLan" with the page's origin, or refuses with
// the message the operator reads ("Nenhuma rede local encontrada.").
import { isRecord } from '../lib/isRecord';
import { callService } from './bridge';

export async function startRemoteLan(): Promise<string> {
  const answer = await callService('remote', 'startLan');
  if (isRecord(answer) && typeof answer.address === 'string' && /^http:\/\/[0-9.]+:\d+$/.test(answer.address)) return answer.address;
  throw new Error('Resposta inválida do host ao abrir a rede local.');
}

export async function stopRemoteLan(): Promise<void> {
  await callService('remote', 'stopLan');
}
