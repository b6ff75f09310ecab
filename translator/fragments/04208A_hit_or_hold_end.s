; knock-back when hit, normal end at the hold, else the frame tail
        org     $04208A
        tst.b   209(a4)                 ; 04208A
        bpl.s   $042096                 ; 04208E
        jmp     $0001AE96.l             ; 042090
        tst.b   124(a4)                 ; 042096
        bpl.w   $0411F0                 ; 04209A
        move.b  #1, 164(a4)             ; 04209E
        jmp     $0001AE0C.l             ; 0420A4
