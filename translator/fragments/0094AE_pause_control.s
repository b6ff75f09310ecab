; Pause control: a single step while paused in debug mode; the select
; buttons of the players allowed (player 1 alone in debug mode) toggle the
; pause through the debug mode toggle at $009500.
        org     $0094AE
        move.b  $100000.l, d7           ; 0094AE debug_flags
        tst.b   $2784(a5)               ; 0094B4 paused?
        bpl.s   $0094CC                 ; 0094B8
        tst.b   d7                      ; 0094BA
        bpl.s   $0094CC                 ; 0094BC
        btst    #3, $5A73(a5)           ; 0094BE step asked
        beq.s   $0094CC                 ; 0094C4
        bset    #6, $2784(a5)           ; 0094C6 one step
        moveq   #1, d0                  ; 0094CC player 1 only
        tst.b   d7                      ; 0094CE
        bmi.w   $0094F6                 ; 0094D0
        tst.b   $10FD82.l               ; 0094D4
        bne.s   $009548                 ; 0094DA
        cmpi.b  #1, $10FDAF.l           ; 0094DC
        beq.s   $009548                 ; 0094E4
        btst    #1, $2784(a5)           ; 0094E6 pausing allowed
        beq.s   $009548                 ; 0094EC
        move.b  $27EE(a5), d0           ; 0094EE players
        andi.w  #3, d0                  ; 0094F2
        move.b  $5A71(a5), d1           ; 0094F6 newly pressed status bits
        move.b  d1, d2                  ; 0094FA
        andi.w  #2, d1                  ; 0094FC
