; launched object's frame: x step, animation, display request
        org     $025986
        move.l  80(a4), d0              ; 025986
        add.l   d0, 24(a4)              ; 02598A
        jsr     $4D50.w                 ; 02598E
        jmp     $5152.w                 ; 025992 display request
