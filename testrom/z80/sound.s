; Sound program of the test ROM set's game sound ROM (583-m1.m1). Z80 at
; $0000, RAM at $F800-$FFFF. Every command from the main processor is echoed
; as the reply; some also play sounds on the YM2610:
;
;   $10  an FM note (channel 2, A4, one sine operator)
;   $11  an SSG tone (channel A, 880 Hz, full volume)
;   $12  an ADPCM-A sample (channel 1: the tone burst at the start of 583-v1.v1)
;   $13  all three
;   $1F  silence: FM key off, SSG off, ADPCM-A channels stopped
;
; Chip ports: 4/5 register and data of the low bank (FM channels 1-3, SSG,
; timers), 6/7 of the high bank (ADPCM-A, FM channels 4-6).

        .org    0x0000
start:  di
        im      1
        ld      sp,0xffff
        call    silence
        out     (0x08),a        ; enable the command NMI
idle:   halt
        jr      idle

        .org    0x0038          ; maskable interrupt (chip timers): unused
        ei
        reti

        .org    0x0066          ; command NMI
nmi:    push    af
        push    hl
        in      a,(0x00)        ; take the command
        out     (0x0c),a        ; and echo it as the reply
        cp      0x10
        jr      z,cmd_fm
        cp      0x11
        jr      z,cmd_ssg
        cp      0x12
        jr      z,cmd_adpcm
        cp      0x13
        jr      z,cmd_all
        cp      0x1f
        jr      nz,done
        call    silence
        jr      done
cmd_all:
        call    play_fm
        call    play_ssg
        call    play_adpcm
        jr      done
cmd_fm: call    play_fm
        jr      done
cmd_ssg:
        call    play_ssg
        jr      done
cmd_adpcm:
        call    play_adpcm
done:   pop     hl
        pop     af
        retn

play_fm:
        ld      hl,fm_note
        jr      write_low

play_ssg:
        ld      hl,ssg_tone
        jr      write_low

play_adpcm:
        ld      hl,adpcm_sample
        jr      write_high

silence:
        ld      hl,low_quiet
        call    write_low
        ld      hl,high_quiet
        jr      write_high

; Writes the register, value pairs at HL to the low bank, up to a register
; number of $FF.
write_low:
        ld      a,(hl)
        cp      0xff
        ret     z
        out     (0x04),a
        inc     hl
        ld      a,(hl)
        out     (0x05),a
        inc     hl
        jr      write_low

; The same for the high bank.
write_high:
        ld      a,(hl)
        cp      0xff
        ret     z
        out     (0x06),a
        inc     hl
        ld      a,(hl)
        out     (0x07),a
        inc     hl
        jr      write_high

; FM channel 2 (register offset 1): algorithm 7, operator 4 alone audible.
; Operator registers come in the order 1, 3, 2, 4 (offsets 0, 4, 8, 12).
fm_note:
        .byte   0x28,0x01               ; key off first
        .byte   0x31,0x01, 0x35,0x01, 0x39,0x01, 0x3d,0x01      ; DT 0, MUL 1
        .byte   0x41,0x7f, 0x45,0x7f, 0x49,0x7f, 0x4d,0x08      ; TL: operator 4 loud
        .byte   0x51,0x1f, 0x55,0x1f, 0x59,0x1f, 0x5d,0x1f      ; AR 31
        .byte   0x61,0x00, 0x65,0x00, 0x69,0x00, 0x6d,0x00      ; DR 0
        .byte   0x71,0x00, 0x75,0x00, 0x79,0x00, 0x7d,0x00      ; SR 0
        .byte   0x81,0x0f, 0x85,0x0f, 0x89,0x0f, 0x8d,0x0f      ; SL 0, RR 15
        .byte   0x91,0x00, 0x95,0x00, 0x99,0x00, 0x9d,0x00      ; no SSG-EG
        .byte   0xb1,0x07                                       ; feedback 0, algorithm 7
        .byte   0xb5,0xc0                                       ; left and right
        .byte   0xa5,0x24, 0xa1,0x0e                            ; block 4, F-number 1038: 440 Hz
        .byte   0x28,0xf1                                       ; key on, all operators
        .byte   0xff

; SSG channel A: period 142 (2 MHz / 16 / 142 = 880 Hz, an octave above the
; FM note, so a spectrum tells the two apart), tone only.
ssg_tone:
        .byte   0x00,0x8e, 0x01,0x00, 0x08,0x0f, 0x07,0x3e
        .byte   0xff

; ADPCM-A channel 1: the 24 blocks of 256 bytes at the start of the sample ROMs.
adpcm_sample:
        .byte   0x00,0x81               ; stop channel 1 first
        .byte   0x01,0x3f               ; total level: loudest
        .byte   0x08,0xdf               ; left and right, channel level 31
        .byte   0x10,0x00, 0x18,0x00    ; start block 0
        .byte   0x20,0x17, 0x28,0x00    ; end block 23
        .byte   0x00,0x01               ; key on
        .byte   0xff

low_quiet:
        .byte   0x28,0x01, 0x28,0x02, 0x28,0x05, 0x28,0x06      ; FM keys off
        .byte   0x07,0x3f, 0x08,0x00, 0x09,0x00, 0x0a,0x00      ; SSG off
        .byte   0xff

high_quiet:
        .byte   0x00,0xbf               ; stop every ADPCM-A channel
        .byte   0xff
