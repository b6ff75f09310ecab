; scene text set-up: fix layer cleared, the status port checked with every
; register kept; a set status flag prints the text $06C9A4 with the scene
; step $FE, else the scene step 0, the choice 2 and the text D0 of the
; table $077644 at the cell $714B
        org     $056FD2
        jsr     $00615E.l               ; 056FD2 fix layer clear
        movem.l d0-d7/a0-a6, -(a7)      ; 056FD8
        jsr     $001DFA.l               ; 056FDC status port check
        movem.l (a7)+, d0-d7/a0-a6      ; 056FE2
        tst.b   $5AD6(a5)               ; 056FE6 status port flag
        bmi.w   $05703A                 ; 056FEA
        clr.b   $5D1(a5)                ; 056FEE scene step
        move.w  #2, $5D2(a5)            ; 056FF2 choice
        jsr     $022A4E.l               ; 056FF8
        move.w  #$714B, d2              ; 056FFE
        lea     $077644.l, a0           ; 057002 (its address word $7644 at $057006 reads MOVEQ #$44,D3)
        add.w   d0, d0                  ; 057008
        move.w  0(a0,d0.w), d0          ; 05700A
        lea     0(a0,d0.w), a0          ; 05700E
        jsr     $66DC.w                 ; 057012 text writer
