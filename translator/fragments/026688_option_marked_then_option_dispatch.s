; the option byte at A0+D0.w marked with $30, the next option offset kept, then the dispatch
; through the option table at $026440
        org     $026688
        ori.b   #$30, 0(a0,d0.w)        ; 026688
        addq.w  #4, d0                  ; 02668E
        move.b  d0, 361(a4)             ; 026690
        bra.w   $026440                 ; 026694
