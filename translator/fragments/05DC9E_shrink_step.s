; shrink step: the horizontal scale byte lowered by 16; the task ends when it
; borrows, else the speed grows and the polar step runs
        org     $05DC9E
        subi.b  #$10, 46(a4)            ; 05DC9E its immediate reads from $05DCA0 as ORI.B #$2E,(A0)
        bcc.s   $05DCD2                 ; 05DCA4
        jmp     $2C2C.w                 ; 05DCA6 task end
        .word   $41F9                   ; 05DCAA LEA of the scale table into A0
        .word   $0007                   ; 05DCAC
        filler  2                       ; 05DCAE
