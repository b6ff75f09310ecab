; ground marks: for each side standing on the ground the mark word of the stage
; column under it is lowered by $0100, and the marks' high bytes are floored
; at -4 (both sides in one column) or -3
        org     $0508C8
        rts                             ; 0508C8 end of the fill loop before
        moveq   #-1, d0                 ; 0508CA
        tst.w   $120(a5)                ; 0508CC first side's height
        bne.s   $0508F0                 ; 0508D0
        move.w  $118(a5), d0            ; 0508D2 first side's x
        bpl.s   $0508DA                 ; 0508D6
        clr.w   d0                      ; 0508D8
        cmpi.w  #$2E0, d0               ; 0508DA
        bls.s   $0508E4                 ; 0508DE
        move.w  #$2E0, d0               ; 0508E0
        andi.w  #$380, d0               ; 0508E4
        lsr.w   #6, d0                  ; 0508E8
        subi.w  #$100, 0(a0,d0.w)       ; 0508EA
        moveq   #-2, d1                 ; 0508F0
        tst.w   $320(a5)                ; 0508F2 second side's height
        bne.s   $050916                 ; 0508F6
        move.w  $318(a5), d1            ; 0508F8 second side's x
        bpl.s   $050900                 ; 0508FC
        clr.w   d1                      ; 0508FE
        cmpi.w  #$2E0, d1               ; 050900
        bls.s   $05090A                 ; 050904
        move.w  #$2E0, d1               ; 050906
        andi.w  #$380, d1               ; 05090A
        lsr.w   #6, d1                  ; 05090E
        subi.w  #$100, 0(a0,d1.w)       ; 050910
        cmp.w   d0, d1                  ; 050916
        bne.s   $05092C                 ; 050918
        cmpi.b  #$FC, 0(a0,d0.w)        ; 05091A
        ble.s   $050924                 ; 050920
        rts                             ; 050922
        move.b  #$FC, 0(a0,d0.w)        ; 050924
        rts                             ; 05092A
        cmpi.b  #$FD, 0(a0,d0.w)        ; 05092C
        bge.s   $05093A                 ; 050932
        move.b  #$FD, 0(a0,d0.w)        ; 050934
        cmpi.b  #$FD, 0(a0,d1.w)        ; 05093A
        ble.s   $050944                 ; 050940
        rts                             ; 050942
        move.b  #$FD, 0(a0,d1.w)        ; 050944
        rts                             ; 05094A
