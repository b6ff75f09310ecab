        org     $05DDEC
        filler  2                       ; 05DDEC the fragment starts at 05DDEE
        jsr     $4D50.w                 ; 05DDEE animation step
        jmp     $5152.w                 ; 05DDF2 display request
