; after the palette write: the scale shrinks by $0404 a frame; a borrow lowers
; the member count and ends the task
        org     $05E4DC
        subi.w  #$0404, 46(a4)          ; 05E4DC
        bcc.w   $05DDEE                 ; 05E4E2
        subq.w  #1, $5D2(a5)            ; 05E4E6 member count
        jmp     $2C2C.w                 ; 05E4EA task end
