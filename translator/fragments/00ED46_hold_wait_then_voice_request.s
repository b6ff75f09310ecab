; Z clear: the voice request at $00F7E8; set: the frame tail until the
; animation holds, then the voice request
        org     $00ED46
        bne.w   $00F7E8                 ; 00ED46
        tst.b   124(a4)                 ; 00ED4A
        bpl.w   $00EB0A                 ; 00ED4E frame tail
        bsr.w   $010B5C                 ; 00ED52 voice request
