; scale-wave effect, shrinking end (handler $00E114): full size, then byte +46
; down by 16 a frame until it borrows and the task ends; the spiral step
        org     $00E108
        move.l  #$0000E114, (a4)        ; 00E108
        move.w  #$FFFF, 46(a4)          ; 00E10E
        subi.b  #$10, 46(a4)            ; 00E114
        bcc.s   $00E148                 ; 00E11A
        jmp     $2C2C.w                 ; 00E11C task free
