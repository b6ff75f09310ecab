; closing handler of a child: free the task
        org     $04D332
        jmp     $00002C2C.l             ; 04D332
