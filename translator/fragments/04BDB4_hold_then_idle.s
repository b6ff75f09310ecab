; back to idle at the hold, else the frame tail
        org     $04BDB4
        tst.b   124(a4)                 ; 04BDB4
        bpl.w   $04BBB4                 ; 04BDB8
        jmp     $0001ADE2.l             ; 04BDBC
