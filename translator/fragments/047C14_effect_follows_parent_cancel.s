; effect: freed on the parent's cancel or once its animation holds, else the frame tail
        org     $047C14
        movea.l 132(a4), a0             ; 047C14
        btst    #2, 226(a0)             ; 047C18
        bne.w   $047C2A                 ; 047C1E
        tst.b   124(a4)                 ; 047C22
        bpl.w   $047940                 ; 047C26
        jmp     $2C2C.w                 ; 047C2A
