; turn the record toward the other record of its pair: facing bit 0 set when the
; other's x word differs and D0 is not negative, cleared when D0 is negative
        org     $003002
        movea.l 182(a4), a0             ; 003002 the other record
        move.w  24(a0), d0              ; 003006
        sub.w   24(a4), d0              ; 00300A
        beq.s   $003020                 ; 00300E same x: unchanged
        andi.b  #$FE, 49(a4)            ; 003010
        tst.l   d0                      ; 003016
        bmi.s   $003020                 ; 003018
        ori.b   #1, 49(a4)              ; 00301A
        rts                             ; 003020
