; sink a quarter pixel per frame until the count in +210 goes negative, then
; one off the scene count and the task ends
        org     $05C92E
        addi.l  #$00004000, 28(a4)      ; 05C92E
        subq.w  #1, 210(a4)             ; 05C936
        bpl.w   $05BB8E                 ; 05C93A
        subq.w  #1, $5D2(a5)            ; 05C93E
        jmp     $2C2C.w                 ; 05C942 task free
