; Option choices stored: the cursor byte, the first value, its table byte at
; $002442 and the text effect from the table at $00E7B0; then the delay
; count and the exit row.
        org     $00E7B4
        move.b  211(a4), $5B4C(a5)      ; 00E7B4
        move.b  $D6(a4), $5B4D(a5)      ; 00E7BA
        moveq   #0, d0                  ; 00E7C0
        move.b  $D6(a4), d0             ; 00E7C2
        lea     $2442.w, a0             ; 00E7C6
        move.b  0(a0,d0.w), $2838(a5)   ; 00E7CA
        moveq   #0, d0                  ; 00E7D0
        move.b  $D7(a4), d0             ; 00E7D2
        lea     $00E7B0.l, a0           ; 00E7D6
        move.b  0(a0,d0.w), $2841(a5)   ; 00E7DC text effect mode
        tst.w   212(a4)                 ; 00E7E2 delay
        beq.s   $00E7EE                 ; 00E7E6
        subq.w  #1, 212(a4)             ; 00E7E8
        rts                             ; 00E7EC
        cmpi.b  #4, 210(a4)             ; 00E7EE exit row
        bne.s   $00E800                 ; 00E7F4
        move.b  $5A7D(a5), d0           ; 00E7F6
        andi.b  #$10, d0                ; 00E7FA
        bne.s   $00E804                 ; 00E7FE
        rts                             ; 00E800
        filler  2                       ; 00E802
        movem.l d0-d1/a0, -(a7)         ; 00E804
        move.w  #29, d0                 ; 00E808
        jsr     $6AA8.w                 ; 00E80C
