; A0 := the game header's long at $000116 + 4 x the byte at $C00401
        org     $C11632
        moveq   #0, d0                  ; C11632
        move.b  $C00401.l, d0           ; C11634
        lsl.w   #2, d0                  ; C1163A
        lea     $0116.w, a0             ; C1163C
        movea.l 0(a0,d0.w), a0          ; C11640
        rts                             ; C11644
