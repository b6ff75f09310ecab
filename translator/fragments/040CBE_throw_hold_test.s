; the throw's hold test: back to idle at the hold, else the frame tail
        org     $040CBE
        tst.b   124(a4)                 ; 040CBE
        bpl.w   $03FBE8                 ; 040CC2 frame tail
        jmp     $01ADE2.l               ; 040CC6 idle
