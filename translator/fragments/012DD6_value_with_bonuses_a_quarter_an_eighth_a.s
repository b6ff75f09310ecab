; value with bonuses: a quarter, an eighth and 16, then a random draw or the spawn test
        org     $012DD4
        filler  2                       ; 012DD4
        move.w  d3, d7                  ; 012DD6
        lsr.w   #2, d7                  ; 012DD8
        movea.l 178(a4), a0             ; 012DDA
        btst    #4, 224(a0)             ; 012DDE
        beq.w   $012DEA                 ; 012DE4
        add.w   d7, d3                  ; 012DE8
        clr.b   $66EE(a5)               ; 012DEA
        tst.b   300(a4)                 ; 012DEE
        bpl.w   $012E00                 ; 012DF2
        lsr.w   #1, d7                  ; 012DF6
        add.w   d7, d3                  ; 012DF8
        ori.b   #1, $66EE(a5)           ; 012DFA
        move.b  125(a0), d7             ; 012E00
        andi.b  #$70, d7                ; 012E04
        cmpi.b  #$70, d7                ; 012E08
        bne.w   $012E1A                 ; 012E0C
        addi.w  #16, d3                 ; 012E10
        ori.b   #2, $66EE(a5)           ; 012E14
        tst.b   $66EE(a5)               ; 012E1A
        beq.w   $012E5A                 ; 012E1E
        move.w  d0, -(a7)               ; 012E22
        bsr.w   $0142F0                 ; 012E24
