; result figure: zoom step while bit 7 of A5+$670E is set, else counted into
; the parent (by 3 when bit 0 of the play mode is clear), then waits for the
; scene count 2 ($057998) and the choice ($0579A8); choice 1 or a refused
; choice 2 leaves it animating on $057466, an accepted choice 2 starts the
; reverse zoom at $057A08
        org     $05796E
        tst.b   $670E(a5)               ; 05796E
        bpl.s   $05797E                 ; 057972
        bsr.w   $05746A                 ; 057974 zoom step
        tst.w   d0                      ; 057978
        bpl.w   $056682                 ; 05797A
        movea.l 132(a4), a0             ; 05797E parent
        addq.b  #1, 209(a0)             ; 057982
        btst    #0, $2842(a5)           ; 057986
        bne.s   $057992                 ; 05798C
        addq.b  #2, 209(a0)             ; 05798E
        move.l  #$00057998, (a4)        ; 057992
        cmpi.b  #2, $5D1(a5)            ; 057998
        blt.w   $056682                 ; 05799E
        move.l  #$000579A8, (a4)        ; 0579A2
        cmpi.w  #1, $5D2(a5)            ; 0579A8
        bne.s   $0579BA                 ; 0579AE
        move.l  #$00057466, (a4)        ; 0579B0
        bra.w   $057466                 ; 0579B6
        cmpi.w  #2, $5D2(a5)            ; 0579BA
        bne.w   $056682                 ; 0579C0
        move.l  #$00057466, (a4)        ; 0579C4
        tst.b   $5AD6(a5)               ; 0579CA status port flag
        bmi.w   $057466                 ; 0579CE
        tst.b   $670E(a5)               ; 0579D2
        bpl.w   $057466                 ; 0579D6
        btst    #0, $2842(a5)           ; 0579DA
        beq.s   $057A02                 ; 0579E0
        move.l  #$00057466, (a4)        ; 0579E2
        cmpi.w  #9, 202(a4)             ; 0579E8
        beq.s   $0579F8                 ; 0579EE
        cmpi.w  #10, 202(a4)            ; 0579F0
        bne.s   $057A02                 ; 0579F6
        cmpi.b  #1, 194(a4)             ; 0579F8
        bne.w   $057466                 ; 0579FE
        move.l  #$00057A08, (a4)        ; 057A02
        bsr.w   $057492                 ; 057A08 reverse zoom step
