; back to idle at the hold, else the frame tail
        org     $04AEFE
        tst.b   124(a4)                 ; 04AEFE
        bpl.w   $04AD0A                 ; 04AF02
        jmp     $0001ADE2.l             ; 04AF06
