; name-entry record: counts and the copies of A5+$5AE0 and A5+$5AEA, the
; name "A" and three empty places, 840 frames, then the character entry step
; (handler $00273A) at once
        org     $002702
        move.w  #6, 6(a4)               ; 002702
        move.l  $5AE0(a5), 18(a4)       ; 002708
        move.w  $5AEA(a5), 30(a4)       ; 00270E
        ori.b   #1, 29(a4)              ; 002714
        clr.b   8(a4)                   ; 00271A
        clr.b   9(a4)                   ; 00271E
        clr.b   15(a4)                  ; 002722
        move.w  #$0348, 16(a4)          ; 002726
        move.l  #$41FFFFFF, 10(a4)      ; 00272C
        move.l  #$0000273A, (a4)        ; 002734
        bsr.w   $002830                 ; 00273A character entry step
