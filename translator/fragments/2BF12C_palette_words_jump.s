; palette words of the banked window read as code: a jump outside the program
        org     $2BF12C
        jmp     $20204EFA.l             ; 2BF12C
