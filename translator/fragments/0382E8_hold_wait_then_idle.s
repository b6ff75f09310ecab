; the frame tail until the animation holds, then byte +164 := 1 and back to
; idle through $038164
        org     $0382E8
        tst.b   124(a4)                 ; 0382E8 hold bit
        bpl.w   $0371EA                 ; 0382EC frame tail
        move.b  #1, 164(a4)             ; 0382F0
        bra.w   $038164                 ; 0382F6
