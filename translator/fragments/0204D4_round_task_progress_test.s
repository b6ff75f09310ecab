; five request words, then the round task ($0204DE): the progress count against the limit
; (4 with bit 0 of play_mode, else 2) picks which continuation of the task start at $02072C runs
        org     $0204D4
        .word   $04A1                   ; 0204D4 subi.l #$04A204A3, -(a1)
        .word   $04A2                   ; 0204D6
        .word   $04A3                   ; 0204D8
        .word   $04A4                   ; 0204DA subi.l #$04A57000, -(a4)
        .word   $04A5                   ; 0204DC
        moveq   #0, d0                  ; 0204DE
        btst    #0, $2842(a5)           ; 0204E0 play_mode
        bne.s   $0204F2                 ; 0204E6
        cmpi.b  #2, $27ED(a5)           ; 0204E8 progress_count
        bls.s   $0204FC                 ; 0204EE
        bra.s   $0204FA                 ; 0204F0
        cmpi.b  #4, $27ED(a5)           ; 0204F2
        bls.s   $0204FC                 ; 0204F8
        moveq   #1, d0                  ; 0204FA
        tst.w   d0                      ; 0204FC
        bne.s   $02051A                 ; 0204FE
        bsr.w   $02072C                 ; 020500
