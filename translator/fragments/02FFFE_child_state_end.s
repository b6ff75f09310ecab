; end of a child's state: D3 bit 1 and the parent's flags; motion and the
; on-screen test; off screen, or when the last action holds, the parent's flags
; are cleared and the task ends
        org     $02FFFE
        ori.b   #2, d3                  ; 02FFFE
        jsr     $01A8C2.l               ; 030002
        move.l  80(a4), d0              ; 030008
        add.l   d0, 24(a4)              ; 03000C
        jsr     $0129B0.l               ; 030010
        bmi.w   $030042                 ; 030016
        tst.b   124(a4)                 ; 03001A
        bpl.w   $02FD42                 ; 03001E frame tail
        move.w  216(a4), 114(a4)        ; 030022
        move.w  #$FFFF, 120(a4)         ; 030028
        jsr     $004D50.l               ; 03002E
        move.l  #$0003003A, (a4)        ; 030034
        tst.b   124(a4)                 ; 03003A
        bpl.w   $02FD42                 ; 03003E frame tail
        jsr     $01A8A4.l               ; 030042 clear the parent's flags
        jmp     $002C2C.l               ; 030048 task free
