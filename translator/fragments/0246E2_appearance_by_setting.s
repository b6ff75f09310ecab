; appearance by the setting: 6 takes the parent's scale index at $FF20, 9 full
; size without the aux byte, other settings nothing
        org     $0246E2
        cmpi.b  #6, $27E8(a5)           ; 0246E2
        beq.s   $0246F4                 ; 0246E8
        cmpi.b  #9, $27E8(a5)           ; 0246EA
        beq.s   $02470A                 ; 0246F0
        rts                             ; 0246F2
        movea.l 132(a4), a3             ; 0246F4
        move.b  48(a3), 48(a4)          ; 0246F8
        clr.b   49(a4)                  ; 0246FE
        move.w  #$FF20, 46(a4)          ; 024702
        rts                             ; 024708
        movea.l 132(a4), a3             ; 02470A
        clr.b   58(a4)                  ; 02470E
        move.w  #$FFFF, 46(a4)          ; 024712
