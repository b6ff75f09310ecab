; Address of the current 16-byte entry from A5+$66C8.
        org     $01311C
        moveq   #0, d0                  ; 01311C
        move.b  $66C7(a5), d0           ; 01311E
        lsl.w   #4, d0                  ; 013122
        lea     $66C8(a5), a1           ; 013124
        adda.w  d0, a1                  ; 013128
        rts                             ; 01312A
