; after a fade build: two levels on; when the count at +212 runs out the done
; mark and the release signal
        org     $00DD8C
        addq.w  #2, 210(a4)             ; 00DD8C
        subq.w  #1, 212(a4)             ; 00DD90
        bmi.s   $00DD98                 ; 00DD94
        rts                             ; 00DD96
        move.b  #1, 144(a4)             ; 00DD98
        st      $5D2(a5)                ; 00DD9E
        jmp     $6E4C.w                 ; 00DDA2
