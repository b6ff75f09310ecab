; the end of a throw: byte +164 := 1, then the idle ending at $01AE0C. The
; word at $047800 is the displacement of the branch at $0477FE to the frame
; tail $045F3E
        org     $047800
        .word   $E73E                   ; 047800
        move.b  #1, 164(a4)             ; 047802
        jmp     $01AE0C.l               ; 047808
